#pragma once
// The offer's article picker art06b ("Ricerca Articolo da inserire in
// Offerta"): every article with its department and its offer, searched by
// description, code and department (on Enter); "INSERISCI IN OFFERTA" (or a
// double click) puts the chosen article into the offer, whatever offer it
// was in, and closes; ANNULLA closes. It reads no rights of its own: the key
// that opens it is gated on the offer editor.
//
// The offer editor opens it for the offer it shows and is told, when the
// picker closes, which article went into the offer and the offer it was in
// before (none: ANNULLA, or the chosen article was no longer listed):
//
//   art06b::perOfferta(numero, this, [this](const std::optional<art06b::Inserito>& inserito) {
//       ricaricaArticoli();   // its own list of the offer's articles, paging from the top
//   });
//
// The offer's number is written as it is: the offer need not be saved yet.

#include "screens/catalogue/article_lists.h"

#include <functional>
#include <optional>

namespace orvella {

class art06b : public ElencoArticoli {
    Q_OBJECT
public:
    // The article put into the offer, and the offer it was in before (none:
    // its field was Null).
    struct Inserito {
        QString eanare;
        std::optional<int> offertaPrima;
    };
    using Chiuso = std::function<void(const std::optional<Inserito>& inserito)>;

    art06b();

    // Shows the picker, loaded afresh, for the offer `numero` over `offerta`
    // (shown again when the picker closes); `chiuso` runs as it closes.
    static art06b& perOfferta(int numero, forms::Form* offerta, Chiuso chiuso);

    // "INSERISCI IN OFFERTA".
    void inserisci();

protected:
    void Form_Unload(bool& cancel) override;
    void mostraDettaglio(forms::Form* ritorno) override { (void)ritorno; }
    void cancella(const db::Valore& chiave) override { (void)chiave; }
    void tastoAltro(const TastoElenco& tasto) override;
    void doppioClic() override { inserisci(); }

private:
    int numOfferta_ = 0;
    Chiuso chiuso_;
    std::optional<Inserito> inserito_;
};

} // namespace orvella
