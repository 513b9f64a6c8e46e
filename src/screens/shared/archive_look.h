#pragma once
// What the archive screens (lists and details) share in their look: the
// colours of their boxes, the title band, the keys at the bottom.

#include "platform/forms/units.h"

#include <QString>

namespace orvella::forms {
class Frame;
class Label;
class MyCommandButton;
} // namespace orvella::forms

namespace orvella {

inline constexpr quint32 coloreFocus = 0x0000FFFF;    // the box that has the focus
inline constexpr quint32 coloreBianco = 0x00FFFFFF;   // an input box at rest
inline constexpr quint32 coloreGrigio = 0x00E0E0E0;   // a box that cannot be edited
inline constexpr quint32 coloreRicerca = 0x00C0FFFF;  // a search box as designed
inline constexpr quint32 sfondoArchivio = 0x00F3E7BE; // the screens' background

// The title band across the top: Times New Roman 24 bold, centred, blue on
// &HFFD0B0.
forms::Label* bandaTitolo(QWidget* schermo, const QString& testo,
                          const forms::Twips& dove = {0, 0, 12000, 525});

// A key of an archive screen (Times New Roman 14.25 bold).
forms::MyCommandButton* tastoArchivio(QWidget* parent, const char* nome, const char* testo,
                                      const forms::Twips& dove);

// A label (Times New Roman, bold unless said otherwise) and a frame with its
// caption (Times New Roman 12 bold).
forms::Label* etichettaArchivio(QWidget* parent, const char* nome, const char* testo,
                                const forms::Twips& dove, double punti = 12, bool grassetto = true);
forms::Frame* riquadroArchivio(QWidget* parent, const char* nome, const char* testo,
                               const forms::Twips& dove);

// Whether the operator can type into a box now (enabled and not locked).
bool modificabile(const QWidget* casella);

} // namespace orvella
