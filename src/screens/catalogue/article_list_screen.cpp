#include "screens/catalogue/article_list_screen.h"

#include "catalogue/articles_db.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("art06");
    e.caption = QStringLiteral("Gestione Articoli");
    e.titolo = QStringLiteral("GESTIONE ARTICOLI");
    e.select = QStringLiteral(
        "SELECT codean.eanare AS CodiceEan, codean.desart AS Descrizione, codean.ivart AS Iva,"
        " codean.przpub AS PrzPub, reparti.descrizione AS Reparto, codean.qtaEntrata AS Acqu,"
        " codean.qtaUscita AS Vend, codean.giacenza AS Giac FROM codean LEFT JOIN reparti ON"
        " codean.codrep = reparti.reparto ");
    e.ordine = QStringLiteral(" ORDER BY codean.desart");
    e.colonnaChiave = QStringLiteral("CodiceEan");
    e.colonne = {{300},
                 {1500},
                 {4500},
                 {500},
                 {700, FormatoColonna::Importo, aDestra},
                 {1500},
                 {700, FormatoColonna::Intero, aDestra},
                 {700, FormatoColonna::ComeSalvato, aDestra},
                 {700, FormatoColonna::ComeSalvato, aDestra}};
    e.ricerche = ricercheArticoli(4, 6, 5);
    e.tasti = {
        {"Command1", "NUOVO", {0, 6960, 2978, 1560}, RuoloTasto::Nuovo, "articoli_gestione"},
        {"Command2",
         "CANCELLA",
         {2978, 6960, 2977, 1560},
         RuoloTasto::Cancella,
         "articoli_gestione"},
        {"Command4", "VEDI", {5955, 6960, 2978, 1560}, RuoloTasto::Vedi},
        {"cmdesc", "ESCI", {8933, 6960, 2977, 1560}, RuoloTasto::Altro},
    };
    e.primaSeleziona = QStringLiteral("Selezionare l'articolo desiderato...");
    e.primaSelezionaCancellaStop = false;
    e.doppioClicVedi = true;
    e.domandaCancella = QStringLiteral("Sei sicuro di voler cancellare l'articolo selezionato?");
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    return e;
}

} // namespace

art06::art06() : ElencoArticoli(dichiarazione()) {}

void art06::mostraDettaglio(forms::Form* ritorno) {
    if (!scelta()) {
        // NUOVO: the list closes; the new article's detail comes back to
        // the screen that opened the search.
        const QPointer<forms::Form> sotto = chiamante();
        art15::apri(QString(), QStringLiteral("N"), sotto);
        unload();
        return;
    }
    art15::apri(scelto(), QStringLiteral("L"), ritorno);
}

void art06::cancella(const db::Valore& chiave) {
    const QString codice = chiave.testo();
    const catalogue::UsoArticolo uso = catalogue::usoArticolo(db(), codice);
    if (uso.inUso()) {
        QStringList cosa;
        if (uso.righeAperte > 0) {
            cosa << QStringLiteral("è venduto in uno scontrino ancora aperto: lo scontrino si "
                                   "chiuderà con la sua descrizione e il suo prezzo, ma la "
                                   "giacenza dell'articolo non sarà più aggiornata");
        }
        if (uso.offerta != 0) {
            cosa << QStringLiteral("fa parte dell'offerta %1 %2: l'offerta non lo comprenderà più")
                        .arg(uso.offerta)
                        .arg(uso.descrizioneOfferta.trimmed());
        }
        if (ShowMsg(QStringLiteral("ATTENZIONE!!! L'articolo selezionato ") +
                        cosa.join(QStringLiteral("; inoltre ")) +
                        QStringLiteral(". Vuoi eliminarlo comunque?"),
                    vbYesNo + vbExclamation, this) != vbYes) {
            return;
        }
    }
    catalogue::cancellaArticolo(db(), codice);
}

void art06::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // ESCI, the only one: back to the search, opened afresh
    const QPointer<forms::Form> sotto = chiamante();
    if (unload()) {
        lis01::mostra(sotto);
    }
}

} // namespace orvella
