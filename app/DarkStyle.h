#pragma once

// Applies the dark style "Carbon" to the whole application: Qt's Fusion style with a dark palette.
// Returns false when the style is not available; the standard look then stays.
bool applyCarbonStyle();
