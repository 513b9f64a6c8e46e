/*
 * Lets the user pick an article and puts it into the offer given to perOfferta. The path runs from
 * perOfferta, which stores the offer number and the callback, through inserisci, which writes and
 * records the outcome in inserito_, to Form_Unload, which hands that outcome over. Closing without
 * a write leaves the outcome as it was.
 */
#include "screens/catalogue/offer_article_picker_screen.h"

#include "catalogue/articles_db.h"
#include "platform/forms/forms.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("art06b");
    e.caption = QStringLiteral("Ricerca Articolo da inserire in Offerta");
    e.titolo = QStringLiteral("             RICERCA ARTICOLO");
    // The LEFT JOIN keeps articles whose department is not in reparti; they are listed with an
    // empty Reparto.
    e.select = QStringLiteral(
        "SELECT codean.eanare AS CodiceEan, codean.desart AS Descrizione, codean.ivart AS Iva,"
        " codean.przpub AS PrzPub, reparti.descrizione AS Reparto, codean.numpro AS numpro"
        " FROM codean LEFT JOIN reparti ON codean.codrep = reparti.reparto ");
    e.ordine = QStringLiteral(" ORDER BY codean.desart");
    e.colonnaChiave = QStringLiteral("CodiceEan");
    e.colonne = {{300},
                 {1500},
                 {5000},
                 {800},
                 {1000, FormatoColonna::Importo, Qt::AlignRight | Qt::AlignVCenter},
                 {2000},
                 {550}};
    e.ricerche = ricercheArticoli(33, 31, 34);
    e.tasti = {
        {"Command1", "INSERISCI IN OFFERTA", {0, 6960, 4080, 1560}, RuoloTasto::Altro},
        {"cmdesc", "ANNULLA", {7830, 6960, 4080, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("Devi prima selezionare un articolo...");
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    e.griglia = {0, 1320, 11150, 5655};
    e.su = {11160, 1320, 750, 2880};
    e.giu = {11160, 4200, 750, 2760};
    return e;
}

} // namespace

art06b::art06b() : ElencoArticoli(dichiarazione()) {}

art06b& art06b::perOfferta(int numero, forms::Form* offerta, Chiuso chiuso) {
    // Unloading a picker still open runs its Form_Unload, so the earlier callback gets its answer
    // before the new offer's number and callback are set.
    if (forms::formCaricato<art06b>()) {
        forms::schermo<art06b>().unload();
    }
    art06b& picker = forms::schermo<art06b>();
    picker.numOfferta_ = numero;
    picker.chiuso_ = std::move(chiuso);
    picker.setChiamante(offerta);
    picker.show();
    return picker;
}

void art06b::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // "INSERISCI IN OFFERTA", the only one
    inserisci();
}

void art06b::inserisci() {
    const std::optional<db::Valore> chiave = scelta();
    if (!chiave) {
        ShowMsg(QStringLiteral("Devi prima selezionare un articolo..."), vbOKOnly + vbInformation,
                this);
        return;
    }
    // A search since the click may have left the chosen article out: then
    // nothing is written.
    if (db::elencoContiene(db(), StatoElenco, elenco().colonnaChiave, *chiave)) {
        // An empty result leaves inserito_ alone. A result whose numpro is empty is different: the
        // article went in and had no offer before.
        if (const auto prima = catalogue::inserisciInOfferta(db(), chiave->testo(), numOfferta_))
            inserito_ = Inserito{chiave->testo(), prima->numpro};
    }
    // The choice is dropped before closing, and the caller is shown again only if the unload went
    // through.
    nessunaScelta();
    if (unload()) {
        tornaAlChiamante();
    }
}

void art06b::Form_Unload(bool& cancel) {
    ElencoArticoli::Form_Unload(cancel);
    if (chiuso_) {
        // The callback is moved out and the member cleared before the call, so a second unload,
        // even one started by the callback itself, cannot run it twice.
        const Chiuso chiuso = std::move(chiuso_);
        chiuso_ = nullptr;
        chiuso(inserito_);
    }
}

} // namespace orvella
