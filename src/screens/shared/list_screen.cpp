#include "screens/shared/list_screen.h"

#include "core/db/database.h"
#include "core/format/date_text.h"
#include "core/format/number_parse.h"
#include "core/format/number_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/arrows.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

#include <cmath>

namespace orvella {

QString testoColonna(FormatoColonna formato, const db::Valore& valore) {
    if (valore.isNull()) {
        return {};
    }
    switch (formato) {
    case FormatoColonna::ComeSalvato:
        return valore.testo();
    case FormatoColonna::DueCifre: {
        const QString testo = valore.testo();
        return testo.size() == 1 && testo.at(0).isDigit() ? u'0' + testo : testo;
    }
    case FormatoColonna::Importo:
        return format::testoImporto(valore.centesimi());
    case FormatoColonna::Intero:
        return format::testoIntero(valore.reale());
    case FormatoColonna::Data:
        return valore.data().isValid() ? format::testoData(valore.data()) : valore.testo();
    case FormatoColonna::Ora:
        return valore.ora().isValid() ? format::testoOra(valore.ora()) : valore.testo();
    case FormatoColonna::Quantita:
        return format::testoQuantita(valore.reale());
    }
    return valore.testo();
}

// ------------------------------------------------------------------ grid

GrigliaElenco::GrigliaElenco(QWidget* parent, db::DatiStatoElenco& stato,
                             std::vector<ColonnaElenco> colonne, const forms::Twips& griglia,
                             const forms::Twips& su, const forms::Twips& giu,
                             std::function<db::Database&()> database)
    : stato_(stato), colonne_(std::move(colonne)), db_(std::move(database)) {
    flex1 = new forms::FlexGrid(parent, QStringLiteral("flex1"), griglia);
    flex1->setRowHeightMin(400);
    flex1->setScrollBars(false);
    flex1->setBackColor(0x00FFFFC0);

    suw = new forms::CommandButton(parent, QStringLiteral("suw"), su);
    suw->setIcon(freccia(Verso::Su, 40));
    suw->setIconSize({40, 40});
    giuw = new forms::CommandButton(parent, QStringLiteral("giuw"), giu);
    giuw->setIcon(freccia(Verso::Giu, 40));
    giuw->setIconSize({40, 40});
    suw->onClick = [this] {
        if (db::scorriSu(stato_)) {
            mostraVista();
        }
    };
    giuw->onClick = [this] {
        if (db::scorriGiu(stato_)) {
            mostraVista();
        }
    };
}

void GrigliaElenco::aggiornaElenco() {
    contaRighe();
    mostraVista();
}

void GrigliaElenco::contaRighe() {
    stato_.righePagina =
        flex1->rowHeightMin() > 0 ? forms::heightOf(flex1) / flex1->rowHeightMin() - 1 : 0;
    stato_.numRecord = conta ? conta() : db::contaElenco(db_(), stato_);
    stato_.primaRiga = 1;
}

void GrigliaElenco::rinfresca() {
    const std::int64_t prima = stato_.primaRiga;
    contaRighe();
    while (stato_.primaRiga < prima && db::scorriGiu(stato_)) {
    }
    mostraVista();
}

void GrigliaElenco::mostraVista() {
    pagina_ = db::paginaVisibile(db_(), stato_);
    const db::PaginaElenco& pagina = pagina_;
    QList<QStringList> righe;
    for (const std::vector<db::Valore>& valori : pagina.righe) {
        QStringList riga;
        for (std::size_t c = 0; c < valori.size(); ++c) {
            const FormatoColonna formato =
                c + 1 < colonne_.size() ? colonne_[c + 1].formato : FormatoColonna::ComeSalvato;
            riga << testoColonna(formato, valori[c]);
        }
        righe << riga;
    }
    flex1->fill(pagina.colonne, righe);
    vedo();
    if (vistaMostrata) {
        vistaMostrata();
    }
}

const std::vector<db::Valore>* GrigliaElenco::valoriRiga(int riga) const {
    if (riga < 1 || std::size_t(riga) > pagina_.righe.size()) {
        return nullptr;
    }
    return &pagina_.righe[std::size_t(riga) - 1];
}

void GrigliaElenco::vedo() {
    for (std::size_t c = 0; c < colonne_.size() && int(c) < flex1->cols(); ++c) {
        flex1->setColWidth(int(c), colonne_[c].larghezza);
        flex1->setColAlignment(int(c), colonne_[c].allineamento);
    }
}

// ------------------------------------------------------------ the screen

SchermoElenco::SchermoElenco(Elenco elenco)
    : Form(elenco.nome, 11910, 8520), elenco_(std::move(elenco)) {
    forms::place(this, 45, 435);
    setCaption(elenco_.caption);
    setBackColor(elenco_.sfondo);
    setBorder(Border::Fixed);
    setControlBox(false);

    Label1 = bandaTitolo(this, elenco_.titolo);

    const QFont caratteri = forms::vbFont(QStringLiteral("Times New Roman"), 14.25);
    for (std::size_t i = 0; i < elenco_.ricerche.size(); ++i) {
        const RicercaElenco& r = elenco_.ricerche[i];
        auto* etichetta =
            new forms::Label(this, QStringLiteral("Label_") + QString::fromLatin1(r.casella),
                             {r.dove.left, r.dove.top - 360, r.dove.width, 375});
        etichetta->setCaption(QString::fromUtf8(r.etichetta));
        etichetta->setFont(caratteri);
        auto* box = new forms::TextBox(this, QString::fromLatin1(r.casella), r.dove);
        box->setFont(caratteri);
        box->setBackColor(coloreRicerca);
        if (r.lunghezza > 0) {
            box->setMaxLength(r.lunghezza);
        }
        box->onGotFocus = [this, &r, box] {
            if (r.svuotaSuFocus) {
                box->clear();
            }
            evidenzia(box);
        };
        box->onChange = [this, &r, box] {
            if (!r.suInvio) {
                cerca(r, box);
            }
        };
        box->onKeyPress = [this, &r, i, box](int& KeyAscii) {
            if (KeyAscii == forms::vbKeyReturn) {
                KeyAscii = 0;
                if (r.suInvio) {
                    cerca(r, box);
                } else if (elenco_.invioAvanti) {
                    invio(i);
                }
            }
        };
        if ((i + 1 == elenco_.ricerche.size() && elenco_.invioAvanti) || r.frecciaGriglia) {
            box->onKeyDown = [this](int& KeyCode, int) {
                if (KeyCode == forms::vbKeyDown) {
                    KeyCode = 0;
                    flex1->setFocus();
                }
            };
        }
        if (r.slot > 0) {
            if (r.tastierino) {
                agganciaCasellaNum(box, r.slot, this);
            } else {
                agganciaCasella(box, r.slot, this);
            }
        }
        caselle_.push_back(box);
    }

    griglia_ = std::make_unique<GrigliaElenco>(this, StatoElenco, elenco_.colonne, elenco_.griglia,
                                               elenco_.su, elenco_.giu,
                                               [this]() -> db::Database& { return db(); });
    griglia_->vistaMostrata = [this] {
        vistaMostrata();
    };
    griglia_->conta = [this] {
        return contaElenco();
    };
    flex1 = griglia_->flex1;
    suw = griglia_->suw;
    giuw = griglia_->giuw;
    forms::collega(flex1->onClick, this, &SchermoElenco::flex1_Click);
    forms::collega(flex1->onDblClick, this, &SchermoElenco::flex1_DblClick);

    for (const TastoElenco& t : elenco_.tasti) {
        forms::MyCommandButton* k = tastoArchivio(this, t.nome, t.testo, t.dove);
        k->onClick = [this, &t] {
            premuto(t);
        };
        tasti_.push_back(k);
    }
}

SchermoElenco::~SchermoElenco() = default;

db::Database& SchermoElenco::db() {
    return db::Database::inUso(db_, records::PercorsiCassa.dbDati);
}

forms::TextBox* SchermoElenco::casella(const QString& nome) const {
    for (forms::TextBox* box : caselle_)
        if (box->objectName() == nome)
            return box;
    return nullptr;
}

void SchermoElenco::impostaFiltroElenco(const QString& condizione, const db::Parametri& parametri) {
    filtro_ = condizione;
    parametriFiltro_ = parametri;
}

forms::MyCommandButton* SchermoElenco::tasto(const QString& nome) const {
    for (forms::MyCommandButton* k : tasti_)
        if (k->objectName() == nome)
            return k;
    return nullptr;
}

// ------------------------------------------------------------------ load

void SchermoElenco::Form_Load() {
    forms::proteggi(this, [this] {
        abilitaPulsanti();
        nessunaScelta();
        impostaQuery();
        preparaElenco();
        aggiornaElenco();
        caricato();
    });
}

void SchermoElenco::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void SchermoElenco::abilitaPulsanti() {
    // Rights fail closed: a key stays off until the operator's row allows it.
    for (forms::MyCommandButton* k : tasti_)
        k->setEnabled(false);
    diritti_ = shell::leggiDiritti(db(), records::OperatoreCorrente.codcommesso);
    for (std::size_t i = 0; i < elenco_.tasti.size(); ++i) {
        const char* diritto = elenco_.tasti[i].diritto;
        tasti_[i]->setEnabled(!diritto || diritti_.consentito(QString::fromUtf8(diritto)));
    }
}

void SchermoElenco::impostaQuery() {
    StatoElenco.azzera();
    StatoElenco.sqlSelect = elenco_.select;
    StatoElenco.sqlOrder = elenco_.ordine;
    db::impostaFiltro(StatoElenco, filtro_, parametriFiltro_);
}

// --------------------------------------------------------------- refresh

void SchermoElenco::aggiornaElenco() {
    griglia_->aggiornaElenco();
}

void SchermoElenco::rinfresca() {
    if (elenco_.rinfrescoDallaCima) {
        griglia_->aggiornaElenco();
    } else {
        griglia_->rinfresca();
    }
}

void SchermoElenco::vedo() {
    griglia_->vedo();
}

// -------------------------------------------------------------- searches

void SchermoElenco::chiaro() {
    for (forms::TextBox* box : caselle_)
        box->setBackColor(elenco_.riposoRicerche);
}

void SchermoElenco::evidenzia(forms::TextBox* box) {
    chiaro();
    if (elenco_.coloriFocus) {
        box->setBackColor(coloreFocus);
    }
}

void SchermoElenco::cerca(const RicercaElenco& r, forms::TextBox* box) {
    if (r.seVuota && box->text().isEmpty()) {
        box->setText(QString::fromUtf8(r.seVuota)); // its own change runs the search
        return;
    }
    if (elenco_.ricercaAzzeraScelta) {
        nessunaScelta();
    }
    evidenzia(box);
    const QString testo = box->text();
    db::Ricerca ricerca;
    switch (r.confronto) {
    case ConfrontoRicerca::AlmenoNumero:
        ricerca = db::ricercaAlmeno(r.campo, format::numeroIniziale(testo));
        break;
    case ConfrontoRicerca::AlmenoNumeroEsatto:
        ricerca = db::ricercaAlmeno(r.campo, format::numeroItaliano(testo).value_or(0.0));
        break;
    case ConfrontoRicerca::AlmenoIntero: // nearbyint: a half to the even neighbour
        ricerca = db::ricercaAlmeno(
            r.campo, static_cast<std::int64_t>(std::nearbyint(format::numeroIniziale(testo))));
        break;
    case ConfrontoRicerca::AlmenoTesto:
        ricerca = db::ricercaAlmeno(r.campo, testo);
        break;
    case ConfrontoRicerca::Contiene:
        ricerca = db::ricercaContiene(r.campo, testo, r.ordine);
        break;
    case ConfrontoRicerca::Propria: {
        const std::optional<db::Ricerca> propria = ricercaPropria(r, testo);
        if (!propria) {
            return;
        }
        db::applicaRicerca(StatoElenco, *propria);
        aggiornaElenco();
        return;
    }
    }
    if (!r.ordine.isEmpty()) {
        ricerca.ordine = r.ordine;
    }
    db::applicaRicerca(StatoElenco, ricerca);
    aggiornaElenco();
}

void SchermoElenco::invio(std::size_t indice) {
    if (indice + 1 < caselle_.size()) {
        caselle_[indice + 1]->setFocus();
    } else if (forms::MyCommandButton* k = elenco_.dopoRicerche
                                               ? tasto(QString::fromLatin1(elenco_.dopoRicerche))
                                               : nullptr) {
        k->setFocus();
    } else {
        flex1->setFocus();
    }
}

// ------------------------------------------------------------------ grid

void SchermoElenco::flex1_Click(int riga) {
    if (riga >= 1 && flex1->rows() > 1 && riga < flex1->rows()) {
        scegliRiga(riga);
    } else {
        rigaMancata();
    }
}

void SchermoElenco::scegliRiga(int riga) {
    scegli(flex1->textMatrix(riga, 1));
}

const std::vector<db::Valore>* SchermoElenco::valoriRiga(int riga) const {
    return griglia_->valoriRiga(riga);
}

std::int64_t SchermoElenco::contaElenco() {
    return db::contaElenco(db(), StatoElenco);
}

void SchermoElenco::flex1_DblClick(int riga) {
    (void)riga;
    doppioClic();
}

void SchermoElenco::doppioClic() {
    if (elenco_.doppioClicVedi) {
        vedi();
    } else {
        apriDettaglio();
    }
}

// ------------------------------------------------------------------ keys

void SchermoElenco::premuto(const TastoElenco& t) {
    switch (t.ruolo) {
    case RuoloTasto::Nuovo:
        nuovo_Click();
        break;
    case RuoloTasto::Vedi:
        vedi();
        break;
    case RuoloTasto::Cancella:
        cancella_Click();
        break;
    case RuoloTasto::Esci:
        esci_Click();
        break;
    case RuoloTasto::Altro:
        tastoAltro(t);
        break;
    }
}

void SchermoElenco::apriDettaglio() {
    if (elenco_.ritorno == RitornoDettaglio::RinfrescaChiamante) {
        mostraDettaglio(this);
        return;
    }
    // The detail comes back to the list's own opener through a fresh list.
    const QPointer<forms::Form> ritorno = chiamante();
    mostraDettaglio(ritorno);
    unload();
}

void SchermoElenco::nuovo_Click() {
    nessunaScelta();
    apriDettaglio();
}

void SchermoElenco::vedi() {
    if (!scelta()) {
        ShowMsg(elenco_.primaSeleziona, vbOKOnly + (elenco_.vediStop ? vbCritical : vbInformation),
                this);
        return;
    }
    apriDettaglio();
}

void SchermoElenco::cancella_Click() {
    const std::optional<db::Valore> chiave = scelta();
    if (!chiave) {
        ShowMsg(elenco_.primaSelezionaCancella.isEmpty() ? elenco_.primaSeleziona
                                                         : elenco_.primaSelezionaCancella,
                vbOKOnly + (elenco_.primaSelezionaCancellaStop ? vbCritical : vbInformation), this);
        return;
    }
    if (ShowMsg(elenco_.domandaCancella, vbYesNo, this) != vbYes) {
        return;
    }
    if (db::elencoContiene(db(), StatoElenco, elenco_.colonnaChiave, *chiave)) {
        cancella(*chiave);
        aggiornaElenco();
    }
}

void SchermoElenco::esci_Click() {
    if (unload()) {
        tornaAlChiamante();
    }
}

} // namespace orvella
