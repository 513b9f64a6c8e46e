#pragma once
// What the article list art06 and the offer's article picker art06b share:
// the three search boxes on Enter (ricw the description, eanw the code,
// emptied on focus, gruw the department's name), the count of listed
// articles beside the title (nrartw), the chosen article (a click or Enter on
// a grid row), and a double click that asks for a chosen article first.
//
//   class art06 : public ElencoArticoli {
//       art06() : ElencoArticoli(dichiarazione()) {}     // its query, columns, keys
//   };
//   Elenco e; e.ricerche = ricercheArticoli(4, 6, 5);   // the boxes' keyboard slots

#include "screens/shared/list_screen.h"

namespace orvella {

// The three search boxes, with the keyboard slots of the description, code
// and department boxes.
std::vector<RicercaElenco> ricercheArticoli(int slotDescrizione, int slotCodice, int slotReparto);

class ElencoArticoli : public SchermoElenco {
    Q_OBJECT
public:
    forms::Label* nrartw;

    // The chosen article's code (empty: none).
    const QString& scelto() const { return scelto_; }

protected:
    explicit ElencoArticoli(Elenco elenco);

    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void vistaMostrata() override;
    std::optional<db::Ricerca> ricercaPropria(const RicercaElenco& ricerca,
                                              const QString& testo) override;
    // Whether the description search drops the blanks around the text.
    virtual bool tagliaDescrizione() const { return false; }

private:
    QString scelto_;
};

} // namespace orvella
