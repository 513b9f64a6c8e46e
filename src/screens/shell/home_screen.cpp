/*
 * Runs a shift from load to unload: loading marks the till open in the database, reads the
 * settings and paints the panel and the keys from them, and unloading marks it closed again. The
 * steps that touch the database go through forms::proteggi and share the connection held in db_.
 * The keys open another screen, print a test or start the closing program, whose end comes back
 * later, through a signal, to chiusuraTerminata. Form_Load must set the paths before anything
 * calls database(), because the connection is asked for with PercorsiCassa.dbDati.
 */
#include "screens/shell/home_screen.h"

#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "printing/print_state.h"
#include "printing/test_print.h"
#include "printing/unprinted_notice.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/error_report.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/login_screen.h"
#include "screens/shell/till_panels.h"
#include "shell/mailbox.h"
#include "shell/session.h"
#include "shell/till.h"

namespace orvella {

using forms::MyCommandButton;

// The caller is set before the screen is shown, so that the sales screen already knows where to
// return while it loads.
void mostraVendite(forms::Form& chiamante) {
    ven02c& vendite = forms::schermo<ven02c>();
    vendite.setChiamante(&chiamante);
    vendite.show();
}

namespace {

const char* const msgTest = "Sei sicuro di voler eseguire un test di stampa?";
const char* const msgChiusura =
    "ATTENZIONE!!! Sei sicuro di voler procedere con la chiusura fiscale?";
const char* const msgChiusuraRiuscita = "Chiusura fiscale effettuata con successo ...";
const char* const msgUscita = "Sei sicuro di voler uscire dal programma?";
constexpr double puntiTasti = 15.75;

} // namespace

main::main() : Form(QStringLiteral("main"), 11910, 8520) {
    forms::place(this, 45, 435);

    Picture1 = new PannelloCassa(this);
    Picture9 = pannelloTasti(this);
    archivi =
        tastoShell(Picture9, "archivi", "ARCHIVI DI BASE", {200, 300, 2600, 1995}, puntiTasti);
    chiusfisc =
        tastoShell(Picture9, "chiusfisc", "CHIUSURA FISCALE", {6200, 300, 2600, 1995}, puntiTasti);
    vendita = tastoShell(Picture9, "vendita", "VENDITA", {3200, 3360, 2600, 1995}, puntiTasti);
    test = tastoShell(Picture9, "test", "TEST CASSA", {200, 6000, 2600, 2000}, puntiTasti);
    uscita = tastoShell(Picture9, "uscita", "USCITA", {6200, 6000, 2600, 1995}, puntiTasti);
    forms::collega(archivi->onClick, this, &main::archivi_Click);
    forms::collega(chiusfisc->onClick, this, &main::chiusfisc_Click);
    forms::collega(vendita->onClick, this, &main::vendita_Click);
    forms::collega(test->onClick, this, &main::test_Click);
    forms::collega(uscita->onClick, this, &main::uscita_Click);

    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"), 1000);
    forms::collega(Timer1->onTimer, Picture1, &PannelloCassa::mostraOra);

    // The signal arrives long after chiusfisc_Click has returned, so its handling needs a guard of
    // its own: no click handler is there to catch what it throws.
    connect(&chiusura_, &process::Esecuzione::terminato, this,
            [this](bool riuscito, int, const QString& descrizione) {
                forms::proteggi(this, [&] { chiusuraTerminata(riuscito, descrizione); });
            });
}

main::~main() = default;

void main::Form_Load() {
    liberaTastiera();
    records::ImpostazioniCassa.codutente = 1;
    shell::impostaPercorsi();
    shell::impostaFileAxon();
    std::optional<shell::DatiSocieta> societa;
    records::DatiDirittiOperatore diritti; // none until the operator's row is read
    // One step: a database that fails is told once, and what follows it is
    // not attempted (the till stays as it was, the keys closed). The lamp
    // shows the till open only when this load has marked it so: the record
    // may still hold "A" from an earlier load.
    bool aperta = false;
    // The order decides what a failure leaves behind. If apriCassa throws, aperta stays false and
    // the lamp is red whatever statocassa holds; if only leggiDiritti throws, aperta is already
    // true, so the lamp can be green while diritti is still empty and the keys that need a right
    // stay disabled.
    forms::proteggi(this, [&] {
        db::Database& db = database();
        societa = shell::caricaImpostazioni(db);
        shell::leggiComunicazioni(db);
        shell::apriCassa(db);
        aperta = true;
        diritti = shell::leggiDiritti(db, records::OperatoreCorrente.codcommesso);
    });
    Picture1->mostraSocieta(societa);
    Picture1->mostraData();
    Picture1->mostraOra();
    if (aperta && records::ImpostazioniCassa.statocassa == "A") {
        PannelloCassa::accendi(Picture1->pvo, QStringLiteral("CASSA APERTA"), coloreVerde);
    } else {
        PannelloCassa::accendi(Picture1->pvo, QStringLiteral("CASSA CHIUSA"), coloreRosso);
    }
    if (shell::reteCollegata(records::PercorsiCassa.dbRete)) {
        PannelloCassa::accendi(Picture1->pvc, QStringLiteral("COLLEGATA"), coloreVerde);
    } else {
        PannelloCassa::accendi(Picture1->pvc, QStringLiteral("NON COLLEGATA"), coloreRosso);
    }
    abilitaPulsanti(diritti);
    // A year of 0 means none is set yet and becomes the current one; this must come before the
    // window caption below, which prints bannoc.
    if (records::ImpostazioniCassa.bannoc == 0) {
        records::ImpostazioniCassa.bannoc = system::oggi().year();
    }
    Picture1->pv->setCaption(QStringLiteral("CASSA  ") +
                             QString::number(records::ImpostazioniCassa.nrcassa));
    Picture1->commessow->setCaption(records::OperatoreCorrente.dsccommesso);
    setCaption(QStringLiteral("GESTIONALE ORVELLA - %1 - %2")
                   .arg(records::ImpostazioniCassa.dscutente.testo(),
                        QString::number(records::ImpostazioniCassa.bannoc)));
    // Comes last because the notice is modal: by then the panel, the keys and the caption are
    // complete behind it. It is skipped when the till was not opened, as the same database would
    // be asked again.
    if (aperta)
        forms::proteggi(this, [this] { avvisaDaStampare(); });
}

void main::avvisaDaStampare() {
    const printing::StatoStampa stato =
        printing::leggiStatoStampa(database(), records::ImpostazioniCassa.codutente);
    if (!stato.daStampare.empty())
        ShowMsg(printing::avvisoDaStampare(stato.daStampare, stato.troncato), vbOKOnly + vbCritical,
                this);
}

// Leaves cancel alone, so the unload goes ahead. Only the database step is guarded: a till that
// cannot be marked closed is reported, and the outside programs and the keyboards are still dealt
// with.
void main::Form_Unload(bool& cancel) {
    (void)cancel;
    forms::proteggi(this, [this] { shell::chiudiCassa(database()); });
    shell::terminaProgrammiEsterni();
    scaricaTastiere();
}

void main::apriCassa() {
    forms::proteggi(this, [this] { shell::apriCassa(database()); });
}

db::Database& main::database() {
    return db::Database::inUso(db_, records::PercorsiCassa.dbDati);
}

// Keeps the closing right in chiusuraConsentita_ because chiusuraTerminata needs it after diritti
// is gone. The inCorso test covers a load that happens while a closing is running: the right alone
// would enable the key and allow a second start.
void main::abilitaPulsanti(const records::DatiDirittiOperatore& diritti) {
    archivi->setEnabled(diritti.consentito(QStringLiteral("archivi")));
    chiusuraConsentita_ = diritti.consentito(QStringLiteral("chiusura_fiscale"));
    chiusfisc->setEnabled(chiusuraConsentita_ && !chiusura_.inCorso());
    vendita->setEnabled(diritti.consentito(QStringLiteral("vendita")));
    test->setEnabled(diritti.consentito(QStringLiteral("test_cassa")));
}

void main::vendita_Click() {
    // Cleared before the sales screen opens, so that it does not find the number left by an
    // earlier receipt.
    records::ScontrinoCorrente.bnumer = 0;
    mostraVendite(*this);
}

void main::archivi_Click() {
    forms::schermo<mainA>().show();
}

void main::test_Click() {
    if (ShowMsg(QString::fromUtf8(msgTest), vbYesNo + vbQuestion, this) != vbYes) {
        return;
    }
    if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::customSeriale) {
        stampaProvaXONXOFFc();
    } else if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::axon) {
        stampaProvaAXON();
    }
}

void main::stampaProvaXONXOFFc() {
    QString causa;
    if (!printing::stampaProvaXONXOFFc(MSComm1, records::ImpostazioniCassa.portaStampante,
                                       &causa)) {
        mostraErrore(QStringLiteral("Stampa di prova non riuscita: %1").arg(causa), this);
    }
}

void main::stampaProvaAXON() {
    QString causa;
    if (!printing::stampaProvaAXON(shell::stampanteCassa().fileAxon, &causa)) {
        mostraErrore(QStringLiteral("Stampa di prova non riuscita: %1").arg(causa), this);
    }
}

// Starts the closing program and returns at once. If the start fails, the key is left enabled for
// another try; if it succeeds, the key stays disabled until chiusuraTerminata runs, so two
// closings cannot overlap.
void main::chiusfisc_Click() {
    if (ShowMsg(QString::fromUtf8(msgChiusura), vbYesNo + vbCritical, this) != vbYes) {
        return;
    }
    // The closing runs on its own; the screen goes on and its outcome is told
    // when the program has ended.
    if (!chiusura_.avvia(records::PercorsiCassa.dirCassa + QStringLiteral("chiusura.exe"), {},
                         records::PercorsiCassa.dirCassa)) {
        mostraErrore(
            QStringLiteral("Impossibile avviare la chiusura fiscale: %1").arg(chiusura_.errore()),
            this);
        return;
    }
    chiusfisc->setEnabled(false);
}

// Gives the key back according to the stored right rather than simply enabling it, since the
// rights may have been read again during the closing. This is done before the message, which waits
// for the operator.
void main::chiusuraTerminata(bool riuscito, const QString& descrizione) {
    chiusfisc->setEnabled(chiusuraConsentita_);
    if (riuscito) {
        ShowMsg(QString::fromUtf8(msgChiusuraRiuscita), vbInformation, this);
    } else {
        mostraErrore(QStringLiteral("La chiusura fiscale non è riuscita: %1").arg(descrizione),
                     this);
    }
}

// The box makes No the default: 4 + 32 + 256 = 292, where 256 selects the second key of the Yes No
// set, so a hasty Enter does not end the shift.
void main::uscita_Click() {
    if (ShowMsg(QString::fromUtf8(msgUscita), vbYesNo + vbQuestion + vbDefaultButton2, this) !=
        vbYes) {
        return;
    }
    // A login leaves com02 loaded with its last operator still selected. Emptying the text makes
    // login() refuse until someone is chosen again.
    if (forms::formCaricato<com02>()) {
        forms::schermo<com02>().DBCombo1->setText(QString());
    }
    // The unload is what marks the till closed, through Form_Unload; nothing else is needed here.
    unload();
}

} // namespace orvella
