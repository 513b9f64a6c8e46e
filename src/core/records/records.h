#pragma once
// The program-wide records and value sets. Screens include this one header.
//
// Records of the program (one instance each, named as the record):
//   PercorsiCassa, ImpostazioniCassa, OperatoreCorrente, ScontrinoCorrente,
//   RigaCorrente, SelezioneCorrente, AggancioTastiera.
// Types a screen owns one of: DatiDirittiOperatore (DirittiOperatore); the
//   list state StatoElenco is db::DatiStatoElenco (core/db/list_state.h).
// Value sets: TipoRecord, TipoPorta, FlagMovimenti.
// Fixed-width texts: TestoFisso<N>.

#include "core/records/current_line.h"
#include "core/records/current_operator.h"
#include "core/records/current_receipt.h"
#include "core/records/current_selection.h"
#include "core/records/fixed_text.h"
#include "core/records/journal_flags.h"
#include "core/records/keyboard_attachment.h"
#include "core/records/line_kinds.h"
#include "core/records/operator_rights.h"
#include "core/records/paths.h"
#include "core/records/printer_type.h"
#include "core/records/till_settings.h"

namespace orvella::records {

// Every record of the program back to its values at program start (a new
// session, a test).
void azzeraRecord();

} // namespace orvella::records
