#pragma once
// The program-wide records and value sets. Screens include this one header.
//
// Records of the program (one instance each, named as the record):
//   PercorsiCassa, ImpostazioniCassa, OperatoreCorrente, ScontrinoCorrente,
//   RigaCorrente, SelezioneCorrente, AggancioTastiera.
// Types a screen owns one of: DatiStatoElenco (StatoElenco),
//   DatiDirittiOperatore (DirittiOperatore).
// Value sets: TipoRecord, TipoPorta, FlagMovimenti.
// Fixed-width texts: TestoFisso<N>.

#include "shell/records/current_line.h"
#include "shell/records/current_operator.h"
#include "shell/records/current_receipt.h"
#include "shell/records/current_selection.h"
#include "shell/records/fixed_text.h"
#include "shell/records/journal_flags.h"
#include "shell/records/keyboard_attachment.h"
#include "shell/records/line_kinds.h"
#include "shell/records/list_state.h"
#include "shell/records/operator_rights.h"
#include "shell/records/paths.h"
#include "shell/records/printer_type.h"
#include "shell/records/till_settings.h"

namespace orvella {

// Every record of the program back to its values at program start (a new
// session, a test).
void azzeraRecord();

} // namespace orvella
