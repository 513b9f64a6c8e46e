#pragma once
// The article list art06 ("Gestione Articoli"), opened by the article search
// lis01 with its filter (a condition that stands under every search until
// the list closes): the articles by description with their department and
// stock, narrowed further by the description, code and department boxes (on
// Enter). VEDI (or a double click) opens the chosen article in the detail
// art15 over the list, which is read again after a save; NUOVO closes the
// list and opens the detail for a new article over the screen that opened
// the search; CANCELLA deletes the chosen article, first telling what
// happens when an open receipt sells it or an offer holds it; ESCI opens the
// search again. NUOVO and CANCELLA need the right articoli_gestione.

#include "screens/catalogue/article_lists.h"

namespace orvella {

class art06 : public ElencoArticoli {
    Q_OBJECT
public:
    art06();

protected:
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void tastoAltro(const TastoElenco& tasto) override;
    bool tagliaDescrizione() const override { return !StatoElenco.filtro.isEmpty(); }
};

} // namespace orvella
