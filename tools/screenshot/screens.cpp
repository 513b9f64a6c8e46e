// The screens orvella-screenshot can draw, by name, with their variants.

#include "archive_shots.h"
#include "article_shots.h"
#include "capture.h"
#include "catalogue_shots.h"
#include "core/records/records.h"
#include "customer_offer_shots.h"
#include "customers_shots.h"
#include "installazione.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "sales_shots.h"
#include "screens/shared/authorization_dialog.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "settings_shots.h"
#include "update_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace orvella::screenshot {

namespace {

// One message box to draw: the variant name that selects it and the arguments passed on to
// ShowMsg.
struct Message {
    const char* variant;
    const char* prompt;
    // Button set, icon and default button added into one number, as in vbYesNo + vbQuestion +
    // vbDefaultButton2; a bare vbCritical leaves the button set at its zero value, OK only.
    int buttons;
    int alignment;
};

// Each icon and each button set, and the texts of the program's own calls.
const Message messages[] = {
    {"stop", "ATTENZIONE!!! La Password inserita non è corretta...", vbCritical, 0},
    {"question", "Sei sicuro di voler eseguire un test di stampa?", vbYesNo + vbQuestion, 0},
    {"exclamation", "Attenzione: il cassetto è aperto.", vbExclamation, 0},
    {"information", "Chiusura fiscale effettuata con successo ...", vbInformation, 0},
    {"ok", "Operazione eseguita con successo...", vbOKOnly, 0},
    {"okcancel", "Confermi l'operazione?", vbOKCancel, 0},
    {"abortretryignore", "La stampante non risponde.", vbAbortRetryIgnore + vbExclamation, 0},
    {"yesnocancel", "Salvare le modifiche?", vbYesNoCancel + vbQuestion, 0},
    {"yesno", "Sei sicuro di voler uscire dal programma?", vbYesNo + vbQuestion + vbDefaultButton2,
     0},
    {"retrycancel", "Stampante non pronta.", vbRetryCancel + vbCritical, 0},
    {"uscita",
     "L'uscita dal programma comporta la disconnessione di Windows.\r"
     "Sei sicuro di voler procedere?",
     vbYesNo, 2},
    {"lungo",
     "ATTENZIONE!!! Sei sicuro di voler procedere con la chiusura fiscale? La chiusura "
     "archivia tutti gli scontrini della giornata, azzera i totali della cassa e non può "
     "essere annullata una volta avviata dalla stampante fiscale.",
     vbYesNo + vbCritical, 0},
    // The close of a receipt.
    {"pagamentoInsufficiente",
     "ATTENZIONE!!! Il totale pagamento è inferiore al totale scontrino...", vbCritical, 0},
    {"scontrinoNonStampato",
     "ATTENZIONE!!! Lo scontrino numero 12 è chiuso e registrato, ma non è stato stampato: porta "
     "COM1 (/dev/ttyS0): tempo scaduto: il dispositivo non ha accettato i dati entro 2543 ms; 12 "
     "byte non inviati sono stati scartati. Per stamparlo usare GESTIONE PROBLEMI...",
     vbCritical, 0},
};

// Looks the variant up in the table and opens its box inside the callable given to saveModal,
// where the plain screens are shown first and then passed to save. Capturing m by reference is
// sound because it refers to an element of the static table, not to a local copy.
bool drawMessage(const QString& variant, const QString& file) {
    for (const Message& m : messages)
        if (variant == QLatin1String(m.variant))
            return saveModal(
                [&m] {
                    // The prompts hold accented letters such as "è", so they are decoded as UTF-8;
                    // the variant names are plain ASCII and get by with Latin-1.
                    forms::schermo<frmMsgBox>().ShowMsg(QString::fromUtf8(m.prompt), m.buttons,
                                                        titoloMessaggi, nullptr, m.alignment);
                },
                file);
    // Reached when no row has that name; main then reports that the screen could not be drawn.
    return false;
}

// Built from the same table drawMessage searches, so a new row is both listed and drawable. The
// first row, "stop", is the default when the command line names no variant.
QStringList messageVariants() {
    QStringList list;
    for (const Message& m : messages)
        list << QString::fromLatin1(m.variant);
    return list;
}

// ---- the login screen, the home screen and the archives menu, on a demo
// installation made in a temporary folder (the till's "drive") at a fixed
// moment; variants choose the operator.

bool demoInstallation() {
    // Static, so the folder lasts until the program ends and is then removed by QTemporaryDir; a
    // local one would vanish before the screen is drawn.
    static QTemporaryDir folder;
    // Made once, on the first call, and the result is kept: later calls reuse the installation, or
    // fail again if it could not be made. An invalid folder stops the expression before anything
    // is created.
    static const bool made =
        folder.isValid() &&
        installazione::creaInstallazione(folder.path(), QStringLiteral("1234"), true).riuscito();
    // Set before the callers create a screen, so that a date or time read from this clock is the
    // same in every run.
    system::impostaOrologio(QDateTime(QDate(2026, 3, 14), QTime(10, 25, 30)));
    return made && QDir::setCurrent(folder.path());
}

// Fills in the current operator directly, without going through the login screen. Only "cassiere"
// gives code 2; any other text gives the supervisor, code 1.
void logIn(const QString& variant) {
    const bool cashier = variant == QLatin1String("cassiere");
    records::OperatoreCorrente.codcommesso = cashier ? 2 : 1;
    records::OperatoreCorrente.dsccommesso = cashier ? "CASSIERE" : "SUPERVISORE";
}

bool drawLogin(const QString& variant, const QString& file) {
    if (!demoInstallation())
        return false;
    com02& login = forms::schermo<com02>();
    login.show();
    if (variant == QLatin1String("scelto")) {
        // Keyboard focus belongs to the active window, so the window is activated, and the events
        // for it are handled, before setFocus below.
        login.activateWindow();
        QCoreApplication::processEvents();
        login.DBCombo1->setText(QStringLiteral("SUPERVISORE"));
        login.passw->setText(QStringLiteral("1234"));
        login.DBCombo1->setFocus(); // the focused input is yellow
        // Lets the focus change take effect before the picture is taken.
        QCoreApplication::processEvents();
    }
    return save(&login, file);
}

bool drawHome(const QString& variant, const QString& file) {
    if (!demoInstallation())
        return false;
    logIn(variant);
    main& home = forms::schermo<main>();
    home.show();
    return save(&home, file);
}

// The operator is set before either screen is created, and the home screen is shown first so that
// the menu opens over it, as in use.
bool drawArchives(const QString& variant, const QString& file) {
    if (!demoInstallation())
        return false;
    logIn(variant);
    forms::schermo<main>().show();
    mainA& menu = forms::schermo<mainA>();
    menu.show();
    return save(&menu, file);
}

// An archive screen, drawn as the supervisor opens it from the home screen.
std::function<bool(const QString&, const QString&)>
overTheHomeScreen(bool (*draw)(const QString&, const QString&)) {
    // The function pointer is captured by value, so the wrapper stays usable after this function
    // returns. The variant goes through to the drawer untouched: here it chooses what the screen
    // shows, not the operator, who is the supervisor throughout.
    return [draw](const QString& variant, const QString& file) {
        if (!demoInstallation())
            return false;
        logIn(QStringLiteral("supervisore"));
        forms::schermo<main>().show();
        return draw(variant, file);
    };
}

// ---- the supervisor authorisation and the on-screen keyboards
bool drawAuthorisation(const QString& variant, const QString& file) {
    return saveModal(
        [&variant] {
            // The dialog is loaded first, the digit keys are clicked while it is not yet modal,
            // and showModal comes last because the code after a modal call waits for the dialog to
            // close.
            autorizza01& dialog = forms::schermo<autorizza01>();
            dialog.load();
            if (variant == QLatin1String("typed"))
                for (int digit : {1, 9, 8, 4})
                    dialog.tasto[digit].click();
            dialog.showModal();
        },
        file);
}

// The full keyboard in each layout: the modifiers pressed as the variant says.
bool drawKeyboard(const QString& variant, const QString& file) {
    // The names are searched for parts, not compared whole: "lock-shift" toggles the lock and then
    // the shift, while "normal" contains none of the three and leaves the keyboard as it opens. No
    // installation is made for it.
    tastiera& keyboard = forms::schermo<tastiera>();
    keyboard.show();
    if (variant.contains(QLatin1String("lock")))
        keyboard.toggleLock();
    if (variant.contains(QLatin1String("shift")))
        keyboard.toggleShift();
    if (variant.contains(QLatin1String("alt")))
        keyboard.toggleAlt();
    return save(&keyboard, file);
}

// The variant is ignored: the entry has an empty variant list, for which main skips its check of
// the name.
bool drawKeypad(const QString&, const QString& file) {
    tastieraNum& keypad = forms::schermo<tastieraNum>();
    keypad.show();
    return save(&keypad, file);
}

// An archive screen opened from the supervisor's archives menu.
std::function<bool(const QString&, const QString&)> overTheMenu(bool (*draw)(const QString&,
                                                                             const QString&)) {
    // Goes one step beyond overTheHomeScreen by also showing mainA, since drawers such as
    // drawOperatorList start by clicking one of its buttons.
    return [draw](const QString& variant, const QString& file) {
        if (!demoInstallation())
            return false;
        logIn(QStringLiteral("supervisore"));
        forms::schermo<main>().show();
        forms::schermo<mainA>().show();
        return draw(variant, file);
    };
}

} // namespace

// The table behind the command line: main draws the first entry whose name matches and lists them
// in this order for --list. The first variant of an entry is its default, so com02 without a
// variant is drawn as "vuoto". The list is built on the first call and lives until the program
// ends, so the reference may be kept.
const QList<Entry>& entries() {
    static const QList<Entry> list = {
        {QStringLiteral("frmMsgBox"), messageVariants(), drawMessage},
        {QStringLiteral("com02"), {QStringLiteral("vuoto"), QStringLiteral("scelto")}, drawLogin},
        {QStringLiteral("main"),
         {QStringLiteral("supervisore"), QStringLiteral("cassiere")},
         drawHome},
        {QStringLiteral("mainA"),
         {QStringLiteral("supervisore"), QStringLiteral("cassiere")},
         drawArchives},
        {QStringLiteral("aggSW"), updateVariants(),
         [](const QString& variant, const QString& file) {
             // The && keeps drawUpdate from running when the installation could not be made.
             return demoInstallation() && drawUpdate(variant, file);
         }},
        {QStringLiteral("ute01"), tillSettingsVariants(), overTheHomeScreen(drawTillSettings)},
        {QStringLiteral("info01"), generalDataVariants(), overTheHomeScreen(drawGeneralData)},
        {QStringLiteral("autorizza01"),
         {QStringLiteral("empty"), QStringLiteral("typed")},
         drawAuthorisation},
        {QStringLiteral("tastiera"),
         {QStringLiteral("normal"), QStringLiteral("shift"), QStringLiteral("lock"),
          QStringLiteral("alt"), QStringLiteral("lock-shift")},
         drawKeyboard},
        {QStringLiteral("tastieraNum"), {}, drawKeypad},
        {QStringLiteral("iva01"), vatListVariants(), overTheMenu(drawVatList)},
        {QStringLiteral("iva02"), vatDetailVariants(), overTheMenu(drawVatDetail)},
        {QStringLiteral("ali04"), departmentListVariants(), overTheMenu(drawDepartmentList)},
        {QStringLiteral("ali04a"), departmentDetailVariants(), overTheMenu(drawDepartmentDetail)},
        {QStringLiteral("ope01"), operatorListVariants(), overTheMenu(drawOperatorList)},
        {QStringLiteral("ope02"), operatorDetailVariants(), overTheMenu(drawOperatorDetail)},
        {QStringLiteral("lis01"), articleSearchVariants(), overTheMenu(drawArticleSearch)},
        {QStringLiteral("art06"), articleListVariants(), overTheMenu(drawArticleList)},
        {QStringLiteral("art15"), articleDetailVariants(), overTheMenu(drawArticleDetail)},
        {QStringLiteral("art06b"), offerPickerVariants(), overTheMenu(drawOfferPicker)},
        {QStringLiteral("art07"), articleSalesVariants(), overTheMenu(drawArticleSales)},
        {QStringLiteral("cli02"), customerFilterVariants(), overTheMenu(drawCustomerFilter)},
        {QStringLiteral("cli03"), customerListVariants(), overTheMenu(drawCustomerList)},
        {QStringLiteral("cli01"), customerVariants(), overTheMenu(drawCustomer)},
        {QStringLiteral("off01"), offerListVariants(), overTheMenu(drawOfferList)},
        {QStringLiteral("off02"), offerVariants(), overTheMenu(drawOffer)},
        {QStringLiteral("ristampa01"), receiptArchiveVariants(), overTheMenu(drawReceiptArchive)},
        {QStringLiteral("ristampa02"), {}, overTheMenu(drawReceiptViewer)},
        {QStringLiteral("ven02c"), salesVariants(),
         [](const QString& variant, const QString& file) {
             if (!demoInstallation())
                 return false;
             logIn(QStringLiteral("cassiere"));
             // drawSales gives up unless the home screen is loaded, and opens the sales screen by
             // clicking its button.
             forms::schermo<main>().show();
             return drawSales(variant, file);
         }},
    };
    return list;
}

} // namespace orvella::screenshot
