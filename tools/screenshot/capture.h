#pragma once
// orvella-screenshot: a screen of the program, drawn on the offscreen platform
// and saved as a PNG, with its caption in a bar above it as a window would
// have it.

#include <QStringList>
#include <functional>

class QWidget;

namespace orvella::screenshot {

// Saves what `window` shows now. False when the file cannot be written.
bool save(QWidget* window, const QString& file);

// Called with each window just before save() draws it, as it stands then (the
// layout test looks at every key of every screen the tool draws). Empty: none.
void setInspector(std::function<void(QWidget* window)> inspector);

// Runs `open` (which shows a modal dialog and waits for it), saves the dialog
// as soon as it shows, then closes it. False when no dialog showed.
bool saveModal(const std::function<void()>& open, const QString& file);

// One screen the tool knows: its name, its variants (the first is the default)
// and how it is drawn into a file.
struct Entry {
    QString name;
    QStringList variants;
    std::function<bool(const QString& variant, const QString& file)> draw;
};

// The screens the tool knows; each new screen adds its line in screens.cpp.
const QList<Entry>& entries();

} // namespace orvella::screenshot
