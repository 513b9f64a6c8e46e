#pragma once
// The controls of the general-data screen's pages, made alike: the page keys,
// the frames, the read-only boxes of the information pages, the boxes of the
// rule pages and their Conferma keys.

#include "platform/forms/units.h"

class QWidget;

namespace orvella::forms {
class Frame;
class MyCommandButton;
class TextBox;
} // namespace orvella::forms

namespace orvella::info01_controlli {

// A key of the screen's style: "Consolas" 14.25 bold on &H00F5D1B6&, lighter
// under the pointer.
forms::MyCommandButton* tastoPagina(QWidget* parent, const char* nome, const char* testo,
                                    const forms::Twips& dove);
// A frame with its caption in "Times New Roman" 14.25.
forms::Frame* riquadro(QWidget* parent, const char* nome, const char* titolo,
                       const forms::Twips& dove, quint32 colore);
// A label of the pages ("Times New Roman" 15.75).
void etichetta(QWidget* parent, const char* testo, const forms::Twips& dove);
// The labels "Data" and "Ora" beside a date box and a time box.
void etichettaDataOra(QWidget* parent);
// A read-only box of the information pages at left `left`, top `top`: grey,
// blue text, centred.
forms::TextBox* casellaInfo(QWidget* parent, const char* nome, int top, int lunghezza,
                            int left = 2520);
// An "Inserisci" key, hidden until its page finds a row missing.
forms::MyCommandButton* tastoInserisci(QWidget* parent, const char* nome, int left);
// A box of the rule pages: white, blue text, centred, 10 characters.
forms::TextBox* casellaRegola(QWidget* parent, const char* nome, int left, int top);

} // namespace orvella::info01_controlli
