#include "screens/catalogue/article_sales_screen.h"

#include "catalogue/departments_db.h"
#include "core/format/number_text.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/article_detail_screen.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;
constexpr int colonnaIncasso = 5;
constexpr int colonnaQuantita = 6;
constexpr int colonnaMedia = 7;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("art07");
    e.caption = QStringLiteral("Consultazione Articoli");
    e.titolo = QStringLiteral("CONSULAZIONE ARTICOLI");
    e.select = QStringLiteral(
        "SELECT codean.eanare AS Codice, codean.desart AS Descrizione, codean.ivart AS Iva,"
        " codean.przpub AS Prezzo, codean.Incasso AS Incasso, codean.\"Quantità\" AS Quantità,"
        " NULL AS MediaArticolo FROM codean ");
    e.ordine = QStringLiteral(" ORDER BY codean.desart");
    e.colonnaChiave = QStringLiteral("Codice");
    e.colonne = {{200},
                 {1500},
                 {4000},
                 {500},
                 {1200, FormatoColonna::Importo, aDestra},
                 {1500, FormatoColonna::Importo, aDestra},
                 {1000, FormatoColonna::Intero, aDestra},
                 {1000, FormatoColonna::Importo, aDestra}};
    e.tasti = {
        {"Command3", "VEDI", {0, 6960, 5955, 1560}, RuoloTasto::Vedi},
        {"Command2", "ESCI", {5955, 6960, 5955, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("Prima devi selezionare un articolo...");
    e.doppioClicVedi = true;
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    e.griglia = {0, 1440, 11175, 4455};
    e.su = {11160, 1440, 750, 2220};
    e.giu = {11160, 3660, 750, 2235};
    return e;
}

} // namespace

art07::art07()
    : SchermoElenco(dichiarazione()),
      PeriodoIncassi(this, 41, 42, [this](const QDate& dal, const QDate& al) {
          calcolaVenditeArticoli(dal, al);
      }) {}

std::optional<db::Valore> art07::scelta() const {
    if (scelto_.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return db::Valore(scelto_);
}

void art07::mostraDettaglio(forms::Form* ritorno) {
    // The detail is handed the code alone; this screen's figures stay as
    // they are after its save.
    art15::apri(scelto_, QString(), ritorno, [] {});
}

void art07::calcolaVenditeArticoli(const QDate& dal, const QDate& al) {
    incassi_ = catalogue::incassiArticoli(db(), dal, al);
    mostraTotali(incassi_->totaleIncasso, incassi_->totaleQuantita);
    vistaMostrata();
}

void art07::vistaMostrata() {
    if (!incassi_) {
        return;
    }
    for (int r = 1; r < flex1->rows(); ++r) {
        const QString codice = flex1->textMatrix(r, 1).trimmed();
        const std::int64_t centesimi = incassi_->incasso.value(codice);
        const std::int64_t pezzi = incassi_->quantita.value(codice);
        flex1->setTextMatrix(r, colonnaIncasso, format::testoImporto(centesimi));
        flex1->setTextMatrix(r, colonnaQuantita, format::testoIntero(double(pezzi)));
        const auto media = catalogue::mediaReparto(centesimi, pezzi);
        flex1->setTextMatrix(r, colonnaMedia, media ? format::testoImporto(*media) : QString());
    }
}

} // namespace orvella
