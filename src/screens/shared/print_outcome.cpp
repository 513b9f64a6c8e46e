/*
 * Turns the result of a print into one message over the owner screen: success is tested first,
 * then the one cause that gets an information box, and every other cause goes to mostraErrore.
 */
#include "screens/shared/print_outcome.h"

#include "screens/shared/error_report.h"
#include "screens/shared/message_box.h"

namespace orvella {

void riferisciStampa(const printing::Esito& esito, QWidget* owner) {
    if (esito.riuscito()) {
        ShowMsg(QStringLiteral("Stampa effettuata con successo..."), vbOKOnly + vbInformation,
                owner);
    } else if (esito.causa == printing::Causa::DocumentoNonPrevisto) {
        ShowMsg(esito.messaggio + QStringLiteral(" Nulla è stato stampato..."),
                vbOKOnly + vbInformation, owner);
    } else {
        mostraErrore(QStringLiteral("Stampa non riuscita: ") + esito.messaggio, owner);
    }
}

} // namespace orvella
