#pragma once

// The interface scale the user chose in the preferences
// ("appUIScaleFactorSource" 1 with "appUIScaleFactor" 1 to 4), else 1.0.
// Read from the settings on every call, so a change applies at once.
double uiScaleFactor();
