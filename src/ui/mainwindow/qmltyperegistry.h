#pragma once

class XATheme;

// The one place where the program's QML types are registered: the item types,
// each under its own module "com.tallyforge.<Type>" 1.0, the three
// controllers as types QML cannot create (for their enums by name, module
// "com.tallyforge.<Controller>" 1.0), the singleton "QmlCallCheck" that the
// QML wrappers around the controllers report a missing function to, and the
// theme singleton "XATheme" (module "com.tallyforge.XATheme" 1.0). Every engine of
// the process (splash, main window, My Day, About) gets the same theme: the
// instance C++ reads, so a preset switch reaches every scene. The theme must
// outlive the engines; they never delete it. A second call changes nothing.
void registerKestruneQmlTypes(XATheme *theme);

// The theme handed to the first registration; null before it.
XATheme *registeredQmlTheme();
