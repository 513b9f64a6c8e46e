#include "core/db/database.h"
#include "core/db/list_state.h"
#include "core/db/recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvella;

TEST(ListState, ContaRecordCountsTheRowsAndLeavesTheSetOnTheFirst) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("conta.db");
    auto db = db::Database::crea(percorso);
    db->exec("CREATE TABLE righe (n INTEGER)");
    db::DatiStatoElenco stato;
    stato.numRecord = 99;
    {
        db::Recordset vuoto(db, {.nome = "righe", .ordine = "n"});
        db::contaRecord(vuoto, stato);
        EXPECT_EQ(stato.numRecord, 0);
    }
    // More rows than the original's 16-bit counter could hold.
    db->exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40000) "
             "INSERT INTO righe SELECT x FROM c");
    db::Recordset rs(db, {.nome = "righe", .ordine = "n"});
    rs.moveLast();
    db::contaRecord(rs, stato);
    EXPECT_EQ(stato.numRecord, 40000);
    EXPECT_EQ(rs.intero("n"), 1);
}
