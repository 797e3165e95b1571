#pragma once

// Registers the program's QML item types, each under its own module
// "com.tallyforge.<Type>" 1.0. The one place where types are registered.
void registerKestruneQmlTypes();
