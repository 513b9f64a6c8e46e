#pragma once
// The settings' data files on a fresh installation (no demo data): its
// database open, read back with small helpers.

#include "core/db/database.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>

namespace orvella::test {

class ArchivioImpostazioni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(installazione_.valida()) << installazione_.errore().toStdString();
        db_ = db::Database::apri(installazione_.percorsoDatabase());
    }

    // The first column of the first row as text ("" for Null), and whether it
    // is Null.
    QString testo(const char* sql, const db::Parametri& parametri = {}) {
        return db_->valore(sql, parametri).testo();
    }
    bool nullo(const char* sql, const db::Parametri& parametri = {}) {
        return db_->valore(sql, parametri).isNull();
    }

    InstallazioneTemporanea installazione_;
    std::shared_ptr<db::Database> db_;
};

} // namespace orvella::test
