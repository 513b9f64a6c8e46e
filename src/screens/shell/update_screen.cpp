/*
 * Takes the operator through a software update, from the question to the start of the update
 * script, and reports an update that was undone. Command1_Click unloads the other screens and
 * starts ftp_, whose signals lead back into mostra for each step and into terminato for the end. A
 * good result goes on to avviaScript, which hands over to the script and unloads the screen; a
 * failed one gives the keys back for another try. avvisaRipristino stands apart from this path and
 * needs no aggSW.
 */
#include "screens/shell/update_screen.h"

#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/log.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "shell/update_script.h"

#include <QCoreApplication>

namespace orvella {
namespace {

// The message texts are UTF-8 and some hold accented letters, so they have to be read with
// fromUtf8; fromLatin1 would show each accented letter as two characters.
const char* const msgConferma = "Sei sicuro di voler procedere con l'aggiornamento del software?";
// The script could not be written or started: nothing has been installed.
const char* const msgScriptNonAvviato =
    "Impossibile avviare l'aggiornamento del programma. Riprovare più tardi.";
// The previous set is back: the new program ended at once.
const char* const msgRipristino =
    "L'aggiornamento alla versione %1 non è riuscito: il programma nuovo non restava avviato. "
    "È di nuovo in uso la versione %2.";
const int altezzaLabel2 = 615;
// Label2 starts at 4560, so at full height it ends at 6135, 105 twips above the keys at 6240.
// Moving the label or the keys means changing this limit too.
const int altezzaMassimaLabel2 = 1575; // down to just above the keys

} // namespace

void avvisaRipristino(QWidget* owner) {
    const auto avviso = shell::prendiAvvisoRipristino(records::PercorsiCassa.dirCassa);
    if (!avviso) {
        return;
    }
    // The two-argument arg fills both places in one pass, %1 with the refused version and %2 with
    // the restored one, so a percent sign inside a version text is not replaced again.
    const QString testo = QString::fromUtf8(msgRipristino)
                              .arg(avviso->versioneRifiutata, avviso->versioneRipristinata);
    // Logged before ShowMsg, so the log has the entry even while the box still waits for an
    // answer.
    system::registra(QStringLiteral("aggiornamento: ") + testo);
    ShowMsg(testo, vbOKOnly + vbExclamation, owner);
}

aggSW::aggSW() : Form(QStringLiteral("aggSW"), 11910, 8520) {
    forms::place(this, 45, 435);
    setCaption(QStringLiteral("Aggiorna Programma da Internet"));
    setBackColor(forms::rgb(0xCD, 0xEB, 0xFF));
    setBorder(Border::Fixed);
    setControlBox(false);

    Label1 = new forms::Label(this, QStringLiteral("Label1"), {1388, 1320, 9135, 2055});
    Label1->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 27.75, true));
    Label1->setBackColor(forms::rgb(0x80, 0xFF, 0xFF));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // Same rectangle as Label1, so that it draws the label's border; the two have to be moved
    // together.
    Shape1 = new forms::Shape(this, QStringLiteral("Shape1"), {1388, 1320, 9135, 2055});
    Shape1->setBorderWidth(3);

    Label2 = new forms::Label(this, QStringLiteral("Label2"), {1395, 4560, 9135, altezzaLabel2});
    Label2->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 21.75, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setVisible(false);

    const QFont tasti = forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true);
    Command1 =
        new forms::MyCommandButton(this, QStringLiteral("Command1"), {120, 6240, 3615, 1935});
    Command2 =
        new forms::MyCommandButton(this, QStringLiteral("Command2"), {8160, 6240, 3615, 1935});
    Command1->setCaption(QStringLiteral("CONFERMA"));
    Command2->setCaption(QStringLiteral("ANNULLA"));
    for (forms::MyCommandButton* tasto : {Command1, Command2}) {
        tasto->setFont(tasti);
    }
    forms::collega(Command1->onClick, this, &aggSW::Command1_Click);
    forms::collega(Command2->onClick, this, &aggSW::Command2_Click);

    // With this as context object, Qt runs the lambda in the screen's thread even when the signal
    // comes from another one, which widgets require. The body goes through proteggi because Qt
    // does not support exceptions that leave a slot.
    connect(&ftp_, &shell::Scaricamento::fase, this, [this](shell::FaseAggiornamento fase) {
        forms::proteggi(this, [&] { mostra(shell::testoFase(fase)); });
    });
    connect(&ftp_, &shell::Scaricamento::terminato, this,
            [this](const shell::EsitoAggiornamento& esito) {
                forms::proteggi(this, [&] { terminato(esito); });
            });
}

aggSW::~aggSW() = default;

void aggSW::Form_Load() {
    Label1->setCaption(QStringLiteral("Questo programma procederà \r"
                                      "al download e all'aggiornamento \r"
                                      "del software Orvella."));
}

// Leaves cancel as it came, so this screen does not refuse to unload; avviaScript counts on that
// to end the program.
void aggSW::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void aggSW::Command1_Click() {
    // The second button, No, is the default, so a stray Enter changes nothing.
    if (ShowMsg(QString::fromUtf8(msgConferma), vbYesNo + vbQuestion + vbDefaultButton2, this) !=
        vbYes) {
        return;
    }
    // The other screens go for good, each through its own unload.
    if (forms::formCaricato<com02>()) {
        forms::schermo<com02>().unload();
    }
    if (forms::formCaricato<main>()) {
        forms::schermo<main>().unload();
    }
    if (forms::formCaricato<mainA>()) {
        forms::schermo<mainA>().unload();
    }
    // Comes before avvia, so that a second tap cannot start another transfer beside the first.
    inCorso(true);
    mostra(shell::testoFase(shell::FaseAggiornamento::Connessione));
    // The settings are read again at each try, so a corrected setting counts without a restart.
    ftp_.avvia(shell::leggiImpostazioni(), records::PercorsiCassa.dirCassa);
}

void aggSW::Command2_Click() {
    unload();
}

// Label2 shows the text at once, taller when the text needs more lines.
void aggSW::mostra(const QString& testo) {
    // The caption has to be set first, since heightForWidth measures the text the label holds. The
    // height is then kept between the two limits: a need of 500 twips gives 615, 1000 stays 1000,
    // and 2000 gives 1575.
    Label2->setCaption(testo);
    const int larghezza = Label2->width();
    const int serve = forms::inTwips(Label2->heightForWidth(larghezza));
    forms::place(Label2, 1395, 4560, 9135, std::clamp(serve, altezzaLabel2, altezzaMassimaLabel2));
    Label2->setVisible(true);
    // Paints now instead of at the next turn of the event loop, so the text is visible before the
    // caller goes on.
    Label2->repaint();
}

void aggSW::inCorso(bool si) {
    if (si) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
    Command1->setEnabled(!si);
    Command2->setEnabled(!si);
}

void aggSW::terminato(const shell::EsitoAggiornamento& esito) {
    // Done first for both outcomes, so that every failure below leaves CONFERMA and ANNULLA
    // usable.
    inCorso(false);
    if (!esito.riuscito) {
        // The reason names no setting of the update.
        system::registra(QStringLiteral("aggiornamento non eseguito: ") + esito.motivo);
        mostra(shell::testoFallimento(esito.fase));
        return;
    }
    avviaScript(esito);
}

void aggSW::avviaScript(const shell::EsitoAggiornamento& esito) {
    QString errore; // names only the installation's own files; for the log
    // The script is started only if it was written, and errore carries the reason of whichever
    // step failed. The shell:: prefix is needed: a bare avviaScript would find this method
    // instead. After a failure the screen stays loaded, and CONFERMA repeats the download as well.
    if (!shell::scriviScript(records::PercorsiCassa.dirCassa, errore) ||
        !shell::avviaScript(records::PercorsiCassa.dirCassa, records::PercorsiCassa.unita,
                            esito.impronta, esito.versione, QCoreApplication::applicationPid(),
                            errore)) {
        system::registra(QStringLiteral("aggiornamento: script non avviato: %1").arg(errore));
        mostra(QString::fromUtf8(msgScriptNonAvviato));
        return;
    }
    system::registra(QStringLiteral("aggiornamento: scaricata la versione %1, %2 avviato")
                         .arg(esito.versione, shell::nomeScript));
    // The last screen: the program ends, and the script goes on.
    unload();
}

} // namespace orvella
