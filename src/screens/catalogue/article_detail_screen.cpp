/*
 * Builds the article form, fills it from the catalogue and saves it after checking every entry.
 * apri hands over the code, the mode and what to do after a save; prepara fills the two lists,
 * carica the boxes, and salva writes the article. The chosen department and rate live in codrep_
 * and codali_, not in the boxes, and caricamento_ keeps the list handlers from changing them while
 * code fills the form. nuovo_ decides whether the code is taken from the box or from codice_.
 */
#include "screens/catalogue/article_detail_screen.h"

#include "catalogue/articles_db.h"
#include "catalogue/departments_db.h"
#include "catalogue/vat_rates_db.h"
#include "core/format/date_text.h"
#include "core/format/number_parse.h"
#include "core/format/number_text.h"
#include "core/format/rounding.h"
#include "core/format/typed_text.h"
#include "platform/forms/forms.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

using catalogue::TipoArticolo;
constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;

// A number box's text as it is saved: a point typed without a comma is the
// decimal comma, then the Italian form; none when it is no number.
std::optional<double> numeroCasella(QString testo) {
    // virgolaDecimale changes the text in place. testo is a copy, so the box itself keeps what was
    // typed.
    format::virgolaDecimale(testo);
    return format::numeroItaliano(testo);
}

// A quantity or points value to two decimals, as stored.
double dueDecimali(double valore) {
    // Going through whole cents removes whatever is finer than two decimals.
    return format::euroDaCentesimi(format::centesimiDaEuro(valore));
}

// seNull is what an empty column shows: blank for points and discount, "0" for the quantities.
QString testoNumero(const std::optional<double>& valore, const QString& seNull) {
    return valore ? format::testoQuantita(*valore) : seNull;
}

} // namespace

art15::art15()
    : SchermoDettaglio({.nome = QStringLiteral("art15"),
                        .caption = QStringLiteral("Modifica articolo"),
                        .captionNuovo = QStringLiteral("Inserimento articolo"),
                        .ritorno = RitornoDettaglio::RinfrescaChiamante,
                        .dirittoConferma = "articoli_gestione",
                        .conferma = {0, 6840, 3615, 1560},
                        .annulla = {8280, 6840, 3615, 1560},
                        .messaggioSalvato = QStringLiteral("Operazione eseguita con successo ..."),
                        .domandaAnnulla = QStringLiteral(
                            "Sei sicuro di voler uscire senza salvare questo Articolo ?"),
                        .erroreCaricamento = QString()}) {
    Frame1 = riquadroArchivio(this, "Frame1", "Articolo", {0, 0, 11910, 1320});
    etichettaArchivio(Frame1, "Label1", "EAN", {240, 300, 3300, 375});
    // No length limit on the code box: a code of more than 13 digits, typed,
    // pasted or scanned, reaches the check whole and is refused there, where
    // a limit would cut it to 13 digits without a word.
    eanw = casella(Frame1, "eanw", {240, 660, 3300, 555}, 0, Tastiera::Numerica, 1);
    casellaChiave(eanw);
    etichettaArchivio(Frame1, "Label2", "Descrizione Articolo", {3780, 300, 7900, 375});
    desarw = casella(Frame1, "desarw", {3780, 660, 7900, 555}, 75, Tastiera::Completa, 2);
    desarw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Frame5 = riquadroArchivio(this, "Frame5", "Tipologia articolo", {0, 1380, 11910, 840});
    // The order of this table gives the types their numbers, 1 to 5. tipoScelto and carica count
    // the options in the same order, so a change here has to be made there too.
    const struct {
        forms::OptionButton** option;
        const char* nome;
        const char* testo;
        forms::Twips dove;
    } tipi[] = {
        {&Option1, "Option1", "ARTICOLO NORMALE", {120, 330, 2640, 420}},
        {&Option2, "Option2", "ARTICOLO DA REGALO PUNTI", {2820, 330, 3480, 420}},
        {&Option3, "Option3", "ACCONTO", {6360, 330, 1680, 420}},
        {&Option4, "Option4", "PLU", {8100, 330, 1320, 420}},
        {&Option5, "Option5", "A PESO", {9480, 330, 2280, 420}},
    };
    // Each click handler captures its own copy of the number. A reference would point to a local
    // variable that is gone once the constructor returns.
    int tipo = 1;
    for (const auto& t : tipi) {
        *t.option = new forms::OptionButton(Frame5, QString::fromLatin1(t.nome), t.dove);
        (*t.option)->setCaption(QString::fromUtf8(t.testo));
        (*t.option)->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 9.75, true));
        (*t.option)->onClick = [this, tipo] {
            tipo_Click(tipo);
        };
        ++tipo;
    }

    Frame2 = riquadroArchivio(this, "Frame2", "Prezzi di Vendita", {0, 2280, 5880, 2640});
    etichettaArchivio(Frame2, "Label3", "Prezzo al Pubblico", {120, 390, 2520, 375});
    przpuw = casella(Frame2, "przpuw", {2700, 300, 3000, 495}, 9, Tastiera::Numerica, 2);
    przpuw->setAlignment(aDestra);
    etichettaArchivio(Frame2, "Label4", "Punti Carta Fidelity", {120, 990, 2520, 375});
    valore_appw = casella(Frame2, "valore_appw", {2700, 900, 3000, 495}, 9, Tastiera::Numerica, 3);
    valore_appw->setAlignment(aDestra);
    // Locked from the start: points can be typed only while the gift type is chosen (tipo_Click).
    bloccaPunti(true);
    etichettaArchivio(Frame2, "Label5", "Reparto", {120, 1590, 1400, 375});
    DBCombo6 = new forms::DataCombo(Frame2, QStringLiteral("DBCombo6"), {1560, 1500, 4140, 495});
    DBCombo6->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    registra(DBCombo6, DBCombo6);
    etichettaArchivio(Frame2, "Label6", "Aliquota Iva", {120, 2130, 1400, 375});
    DBCombo4 = new forms::DataCombo(Frame2, QStringLiteral("DBCombo4"), {1560, 2040, 4140, 495});
    DBCombo4->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    registra(DBCombo4, DBCombo4);

    Frame3 = riquadroArchivio(this, "Frame3", "Gestione quantità", {6000, 2280, 5910, 2640});
    etichettaArchivio(Frame3, "Label7", "Entrata", {120, 390, 1800, 375});
    qtaEntrataw = casella(Frame3, "qtaEntrataw", {2400, 300, 3300, 495}, 9, Tastiera::Numerica, 4);
    qtaEntrataw->setAlignment(aDestra);
    qtaEntrataw->setText(QStringLiteral("0"));
    etichettaArchivio(Frame3, "Label8", "Uscita", {120, 990, 1800, 375});
    qtaUscitaw = casellaBloccata(Frame3, "qtaUscitaw", {2400, 900, 3300, 495});
    qtaUscitaw->setAlignment(aDestra);
    // The "0" matters for saving: salva replaces empty text in the boxes that can be typed in, but
    // not in this one, and refuses a quantity that is no number.
    qtaUscitaw->setText(QStringLiteral("0"));
    etichettaArchivio(Frame3, "Label9", "Giacenza", {120, 1590, 1800, 375});
    qtaSaldow = casellaBloccata(Frame3, "qtaSaldow", {2400, 1500, 3300, 495});
    qtaSaldow->setAlignment(aDestra);
    qtaSaldow->setText(QStringLiteral("0"));

    Frame4 = riquadroArchivio(this, "Frame4", "Promozione e Offerta", {0, 4980, 11910, 1800});
    etichettaArchivio(Frame4, "Label10", "Nr.prom.", {120, 390, 1200, 375});
    numpw = casellaBloccata(Frame4, "numpw", {1320, 300, 1380, 495});
    etichettaArchivio(Frame4, "Label11", "Offerta", {2880, 390, 1080, 375});
    desoffw = casellaBloccata(Frame4, "desoffw", {3960, 300, 7800, 495});
    desoffw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etichettaArchivio(Frame4, "Label12", "Sconto", {120, 1170, 1200, 375});
    scosalw = casellaBloccata(Frame4, "scosalw", {1320, 1080, 1380, 495});
    etichettaArchivio(Frame4, "Label13", "Prezzo Offerta", {2880, 1170, 1900, 375});
    przsalw = casellaBloccata(Frame4, "przsalw", {4800, 1080, 1500, 495});
    przsalw->setAlignment(aDestra);
    etichettaArchivio(Frame4, "Label14", "Date validità   Dal", {6420, 1170, 2040, 375});
    data1w = casellaBloccata(Frame4, "data1w", {8460, 1080, 1560, 495});
    etichettaArchivio(Frame4, "Label15", "Al", {10080, 1170, 300, 375});
    data2w = casellaBloccata(Frame4, "data2w", {10380, 1080, 1440, 495});

    // The price box takes its whole text when it gets the focus; Enter makes
    // a point typed without a comma the decimal comma.
    const forms::Evento<> entra = przpuw->onGotFocus;
    // The box's earlier focus handler is kept and run first, so its effect is not lost; the
    // selection comes after it.
    przpuw->onGotFocus = [this, entra] {
        entra();
        przpuw->selectAll();
    };
    przpuw->onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == forms::vbKeyReturn) {
            // Setting KeyAscii to 0 uses up the key, so Enter gets no further handling.
            KeyAscii = 0;
            QString testo = przpuw->text();
            przpuw->setText(format::virgolaDecimale(testo));
        }
    };
    // Any change of the department's text chooses it (0: none).
    const auto reparto = [this] {
        // While the lists are filled or an article is loaded, the text changes without the
        // operator choosing anything; codrep_ must not follow it then.
        if (!caricamento_) {
            // toInt gives 0 for empty text or text that is no number, and salva refuses department
            // 0.
            codrep_ = DBCombo6->boundText().toInt();
        }
    };
    DBCombo6->onClick = reparto;
    DBCombo6->onChange = reparto;
    DBCombo4->onClick = [this] {
        if (!caricamento_) {
            // The rate stays text, as its code can begin with a zero, such as "00".
            codali_ = DBCombo4->boundText();
        }
    };
    // Enter leads on from the department to the rate, and from there to Command1.
    DBCombo6->onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == forms::vbKeyReturn) {
            KeyAscii = 0;
            DBCombo4->setFocus();
        }
    };
    DBCombo4->onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == forms::vbKeyReturn) {
            KeyAscii = 0;
            Command1->setFocus();
        }
    };
    // Chosen only now that all boxes exist, since tipo_Click works on valore_appw.
    Option1->setValue(true); // the type a screen opens with
}

forms::TextBox* art15::casellaBloccata(QWidget* parent, const char* nome,
                                       const forms::Twips& dove) {
    forms::TextBox* box = casella(parent, nome, dove, 9);
    // Lifts the limit of 9 given just above, so that longer text such as an offer's description
    // fits. Locked, the box is filled by code only.
    box->setMaxLength(0);
    box->setLocked(true);
    return box;
}

art15& art15::apri(const QString& codice, const QString& modo, forms::Form* ritorno,
                   std::function<void()> salvato) {
    // An instance still loaded would bring along the previous article's choices, such as codrep_,
    // codali_ and nuovo_.
    if (forms::formCaricato<art15>()) {
        forms::schermo<art15>().unload(); // each opening loads its article afresh
    }
    art15& dettaglio = forms::schermo<art15>();
    // The code, the mode and the callback are set before show(), so they are in place when the
    // form loads its article.
    dettaglio.codice_ = codice;
    dettaglio.modo_ = modo;
    dettaglio.salvato_ = std::move(salvato);
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
    return dettaglio;
}

// ------------------------------------------------------------------ load

void art15::prepara() {
    // Setting the rows and the bound text can run the list handlers; the flag keeps them from
    // touching codrep_ and codali_.
    caricamento_ = true;
    QList<forms::DataCombo::Row> aliquote;
    // A row takes the text shown first and the bound code second, the reverse of the pairs read
    // from the catalogue.
    for (const auto& [codali, descrizione] : catalogue::aliquotePerDescrizione(db()))
        aliquote.append({descrizione, codali});
    DBCombo4->setRows(aliquote);
    DBCombo4->setBoundText(QString());
    QList<forms::DataCombo::Row> reparti;
    for (const auto& [reparto, descrizione] : catalogue::repartiPerDescrizione(db()))
        reparti.append({descrizione, QString::number(reparto)});
    DBCombo6->setRows(reparti);
    DBCombo6->setBoundText(QString());
    caricamento_ = false;
}

// A code of blanks counts as none.
bool art15::consegnato() const {
    return !codice_.trimmed().isEmpty();
}

bool art15::carica() {
    const std::optional<catalogue::Articolo> a = catalogue::leggiArticolo(db(), codice_);
    if (!a) {
        return false; // as for a new article, without a message
    }
    // From here on salva updates the article under codice_ and skips the checks for a new code.
    nuovo_ = false;
    caricamento_ = true;
    eanw->setText(a->eanare);
    bloccaChiave(); // an article keeps the code it was created with
    desarw->setText(a->desart);
    // An article without a price leaves the box empty; salva reads that as "0".
    if (a->przpub) {
        przpuw->setText(format::testoImporto(*a->przpub));
    }
    if (a->ivart) {
        // The stored number goes back to a two-character code: 4 becomes "04", 22 stays "22".
        // codali_ is set directly because the list's handler is muted during the load.
        codali_ = QString::number(*a->ivart).rightJustified(2, u'0');
        DBCombo4->setBoundText(codali_);
    }
    if (a->codrep) {
        codrep_ = *a->codrep;
        DBCombo6->setBoundText(QString::number(codrep_));
    }
    numpw->setText(a->numpro ? QString::number(*a->numpro) : QString());
    const QString punti = testoNumero(a->valore_app, QString());
    // Points of zero are shown as an empty box. For a gift article the click below puts the "0"
    // back.
    valore_appw->setText(punti.trimmed() == QLatin1String("0") ? QString() : punti);
    qtaUscitaw->setText(testoNumero(a->qtaUscita, QStringLiteral("0")));
    qtaEntrataw->setText(testoNumero(a->qtaEntrata, QStringLiteral("0")));
    qtaSaldow->setText(testoNumero(a->giacenza, QStringLiteral("0")));
    caricamento_ = false;
    // The type's option; its click rule makes the points box follow it. An
    // ordinary article keeps the points it was stored with.
    forms::OptionButton* const opzioni[] = {Option2, Option3, Option4, Option5};
    const int tipo = a->tipart.value_or(1);
    // The array starts at Option2, so type 4 is at index 2. This has to follow the filling of
    // valore_appw: types 3 to 5 clear the box, while type 2 unlocks it and keeps the points. Type
    // 1 needs no click, as the constructor already chose it, and a click would clear the points. A
    // missing type counts as 1, and an unknown one also leaves Option1 chosen.
    if (tipo >= 2 && tipo <= 5) {
        opzioni[tipo - 2]->setValue(true);
    }
    mostraOfferta(a->numpro.value_or(0));
    return true;
}

void art15::mostraOfferta(int numero) {
    // 0 stands for no offer; carica passes it when the column is empty.
    if (numero == 0) {
        return;
    }
    const std::optional<catalogue::OffertaArticolo> o = catalogue::leggiOfferta(db(), numero);
    // The article still loads when its offer is missing; the operator is warned and the offer
    // boxes stay blank.
    if (!o) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! All'articolo è associata un'offerta inesistente..."),
                vbOKOnly + vbCritical, this);
        return;
    }
    // The offer boxes are for display: salva reads none of them.
    data1w->setText(o->dataInizio ? format::testoData(*o->dataInizio) : QString());
    data2w->setText(o->dataFine ? format::testoData(*o->dataFine) : QString());
    przsalw->setText(o->prezzo ? format::testoImporto(*o->prezzo) : QString());
    desoffw->setText(o->descrizione);
    scosalw->setText(testoNumero(o->sconto, QString()));
}

void art15::caricato() {
    setCaption(modo_ == QLatin1String("N") ? QStringLiteral("Inserimento articolo")
                                           : QStringLiteral("Modifica articolo"));
    if (nuovo_) {
        // A new article shows the rate "00" when the table has one; the
        // chosen rate stays none until one is chosen.
        caricamento_ = true;
        // The flag keeps codali_ unchanged although "00" is on view. Saved without a choice, the
        // rate is stored as 0, which carica shows as "00" again.
        DBCombo4->setBoundText(QStringLiteral("00"));
        caricamento_ = false;
    }
}

// -------------------------------------------------------------- the type

void art15::tipo_Click(int tipo) {
    if (tipo == static_cast<int>(TipoArticolo::articoloRegaloPunti)) {
        bloccaPunti(false);
        // Points already in the box are kept, so those of a loaded gift article survive the click
        // made by carica.
        if (valore_appw->text().trimmed().isEmpty()) {
            valore_appw->setText(QStringLiteral("0"));
        }
        return;
    }
    bloccaPunti(true);
    // Whatever was typed is dropped with the change of type; salva stores 0 for the empty box.
    valore_appw->clear();
}

void art15::bloccaPunti(bool bloccata) {
    valore_appw->setLocked(bloccata);
    valore_appw->setBackColor(bloccata ? coloreGrigio : coloreBianco);
}

int art15::tipoScelto() const {
    const forms::OptionButton* const opzioni[] = {Option1, Option2, Option3, Option4, Option5};
    for (int i = 0; i < 5; ++i)
        if (opzioni[i]->value())
            return i + 1;
    // Without any option set the article counts as an ordinary one.
    return 1;
}

// ------------------------------------------------------------- CONFERMA

bool art15::salva() {
    // An empty box stands for 0, so the number checks below refuse only text that cannot be read.
    // The checks run in order and the first failure ends the save; the catalogue is written only
    // after all have passed.
    for (forms::TextBox* box : {przpuw, valore_appw, qtaEntrataw})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));

    // An existing article is saved under the code it was opened with; the text of eanw is not
    // read.
    QString codice = codice_;
    if (nuovo_) {
        const std::optional<QString> digitato = catalogue::codiceNuovoArticolo(eanw->text());
        if (!digitato) {
            rifiuta(QStringLiteral("ATTENZIONE!!! Il Codice EAN deve essere formato da sole "
                                   "cifre, al massimo 13..."),
                    eanw);
            return false;
        }
        // The code returned by the check is used from here on, not the raw text of the box.
        codice = *digitato;
        // Checked early so that the operator hears of a taken code before the other entries are
        // judged. salvaArticolo can still report one at the end, for instance when the code was
        // added in between.
        if (catalogue::articoloEsiste(db(), codice)) {
            rifiuta(QStringLiteral("ATTENZIONE!!! Codice EAN già presente in archivio..."), eanw);
            return false;
        }
    }
    if (desarw->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("ATTENZIONE!!! La Descrizione articolo deve essere inserita..."),
                desarw);
        return false;
    }
    if (codali_ == QLatin1String("99")) {
        rifiuta(QStringLiteral("ATTENZIONE!!! L'aliquota iva  non può essere nulla..."), DBCombo4);
        return false;
    }
    // A gift article turns two rules round: its price may be zero, but its points must be above
    // zero.
    const bool regalo = tipoScelto() == static_cast<int>(TipoArticolo::articoloRegaloPunti);
    const std::optional<double> prezzo = numeroCasella(przpuw->text());
    if (!prezzo) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Il Prezzo di vendita al pubblico non è un numero "
                               "valido..."),
                przpuw);
        return false;
    }
    // Tested in cents, the unit the price is stored in, so 0,004 counts as zero too.
    if (format::centesimiDaEuro(*prezzo) == 0 && !regalo) {
        rifiuta(
            QStringLiteral("ATTENZIONE!!! Il Prezzo di vendita al pubblico non può essere zero..."),
            przpuw);
        return false;
    }
    if (codrep_ == 0) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Devi selezionare un reparto..."), DBCombo6);
        return false;
    }
    const std::optional<double> punti = numeroCasella(valore_appw->text());
    // A gift's points are tested as they will be stored: 0,004 becomes 0 and is refused. For other
    // types the value only has to be a number.
    if (!punti || (regalo && dueDecimali(*punti) <= 0)) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Punti Carta Fidelity non valido ..."), valore_appw);
        return false;
    }
    const std::optional<double> entrata = numeroCasella(qtaEntrataw->text());
    const std::optional<double> uscita = numeroCasella(qtaUscitaw->text());
    // Both quantities are needed for the stock figure. The refusal points to qtaEntrataw, since
    // qtaUscitaw is locked.
    if (!entrata || !uscita) {
        rifiuta(QStringLiteral("ATTENZIONE!!! La quantità non è un numero valido..."), qtaEntrataw);
        return false;
    }

    // Now that all four are known to be numbers, the boxes show them with the decimal comma, as
    // they were read.
    for (forms::TextBox* box : {przpuw, valore_appw, qtaEntrataw, qtaUscitaw}) {
        QString testo = box->text();
        box->setText(format::virgolaDecimale(testo));
    }
    const std::int64_t centesimiEntrata = format::centesimiDaEuro(*entrata);
    const std::int64_t centesimiUscita = format::centesimiDaEuro(*uscita);
    // Subtracting whole cents avoids the small remainders of binary fractions: 10,50 less 3,25 is
    // 1050 - 325 = 725, so 7,25.
    const double giacenza = format::euroDaCentesimi(centesimiEntrata - centesimiUscita);
    qtaSaldow->setText(format::testoQuantita(giacenza));

    catalogue::Articolo a;
    a.eanare = codice;
    a.desart = desarw->text();
    a.przpub = format::centesimiDaEuro(*prezzo);
    // toInt drops the leading zero, "04" giving 4, and carica pads it again. No chosen rate is
    // stored as 0.
    a.ivart = codali_.trimmed().isEmpty() ? 0 : codali_.toInt();
    a.codrep = codrep_;
    a.tipart = tipoScelto();
    a.valore_app = dueDecimali(*punti);
    a.qtaEntrata = format::euroDaCentesimi(centesimiEntrata);
    a.qtaUscita = format::euroDaCentesimi(centesimiUscita);
    a.giacenza = giacenza;
    // nuovo_ tells the catalogue whether to create the article or change it. A code already taken
    // comes back as a result, and the form stays open on the code box.
    if (catalogue::salvaArticolo(db(), a, nuovo_) == catalogue::EsitoScrittura::ChiaveEsistente) {
        rifiuta(QStringLiteral("ATTENZIONE!!! Codice EAN già presente in archivio..."), eanw);
        return false;
    }
    return true;
}

bool art15::chiediAnnulla() const {
    // Only a form opened in mode "N" asks before leaving without saving.
    return modo_ == QLatin1String("N");
}

void art15::dopoSalvataggio() {
    // A callback given to apri replaces the base class's step after saving; it does not run in
    // addition to it.
    if (salvato_) {
        salvato_();
    } else {
        SchermoDettaglio::dopoSalvataggio();
    }
}

} // namespace orvella
