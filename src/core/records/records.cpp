/*
 * Defines the one instance behind each extern record and resets them together; a new record needs
 * its definition here and its own line in azzeraRecord, or it keeps old values.
 */
#include "core/records/records.h"

namespace orvella::records {

DatiPercorsiCassa PercorsiCassa;
DatiImpostazioniCassa ImpostazioniCassa;
DatiOperatoreCorrente OperatoreCorrente;
DatiScontrinoCorrente ScontrinoCorrente;
DatiRigaCorrente RigaCorrente;
DatiSelezioneCorrente SelezioneCorrente;
DatiAggancioTastiera AggancioTastiera;

void azzeraRecord() {
    PercorsiCassa.azzera();
    ImpostazioniCassa.azzera();
    OperatoreCorrente.azzera();
    ScontrinoCorrente.azzera();
    RigaCorrente.azzera();
    SelezioneCorrente.azzera();
    AggancioTastiera.azzera();
}

} // namespace orvella::records
