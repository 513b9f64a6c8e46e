#include "screens/catalogue/article_lists.h"

#include "catalogue/articles_db.h"
#include "platform/forms/forms.h"

namespace orvella {

std::vector<RicercaElenco> ricercheArticoli(int slotDescrizione, int slotCodice, int slotReparto) {
    RicercaElenco descrizione{"ricw", "Ricerca alfabetica",      {0, 840, 4935, 495},
                              {},     ConfrontoRicerca::Propria, slotDescrizione};
    descrizione.suInvio = true;
    descrizione.frecciaGriglia = true;
    RicercaElenco codice{
        "eanw",     "Ricerca EAN", {4920, 840, 3255, 495}, {}, ConfrontoRicerca::Propria,
        slotCodice, true};
    codice.suInvio = true;
    codice.svuotaSuFocus = true;
    codice.lunghezza = catalogue::lunghezzaCodice;
    RicercaElenco reparto{"gruw", "Ricerca reparto",         {8160, 840, 3750, 495},
                          {},     ConfrontoRicerca::Propria, slotReparto};
    reparto.suInvio = true;
    return {descrizione, codice, reparto};
}

ElencoArticoli::ElencoArticoli(Elenco elenco) : SchermoElenco(std::move(elenco)) {
    forms::place(Label1, 0, 0, 10000, 525);
    nrartw = new forms::Label(this, QStringLiteral("nrartw"), {10000, 0, 1910, 525});
    nrartw->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 15.75, true, true));
    nrartw->setAlignment(Qt::AlignCenter);
    flex1->onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == forms::vbKeyReturn) {
            KeyAscii = 0;
            const int riga = flex1->row();
            if (riga >= 1 && riga < flex1->rows()) {
                scegli(flex1->textMatrix(riga, 1));
            }
        }
    };
}

void ElencoArticoli::nessunaScelta() {
    scelto_.clear();
}

void ElencoArticoli::scegli(const QString& chiave) {
    scelto_ = chiave;
}

std::optional<db::Valore> ElencoArticoli::scelta() const {
    if (scelto_.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return db::Valore(scelto_);
}

void ElencoArticoli::vistaMostrata() {
    nrartw->setCaption(QString::number(StatoElenco.numRecord));
}

std::optional<db::Ricerca> ElencoArticoli::ricercaPropria(const RicercaElenco& ricerca,
                                                          const QString& testo) {
    const QString casella = QString::fromLatin1(ricerca.casella);
    const catalogue::CampoRicerca campo =
        casella == QLatin1String("eanw")   ? catalogue::CampoRicerca::codice
        : casella == QLatin1String("gruw") ? catalogue::CampoRicerca::reparto
                                           : catalogue::CampoRicerca::descrizione;
    return catalogue::ricercaArticoli(db(), campo, testo, tagliaDescrizione());
}

} // namespace orvella
