#pragma once
// The look of every screen, the same on any machine: fonts by the names the
// screens give, with free fonts standing in for the Windows ones, one widget
// style and one palette, none taken from the desktop.

#include <QFont>
#include <QString>

namespace orvella::forms {

// A font by name and size in points, as the screens give them ("Arial", 21.75).
// The size becomes pixels at 96 dots per inch (21.75 points = 29 pixels), so a
// screen looks the same whatever the display's resolution.
// Windows fonts are replaced by free ones: Arial, MS Sans Serif, Tahoma and
// Trebuchet MS by Liberation Sans, Verdana by DejaVu Sans, Times New Roman by
// Liberation Serif, Courier New by Liberation Mono.
QFont vbFont(const QString& name, double points, bool bold = false, bool italic = false,
             bool underline = false, bool strikeOut = false);

// Sets the style, palette and default font of the application (once; every
// screen calls it when it is made).
void prepareLook();

} // namespace orvella::forms
