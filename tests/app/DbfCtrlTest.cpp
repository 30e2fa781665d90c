/*
 * Runs the dBase reader against sample tables under TRELVO_TEST_DATA and tables built on the spot.
 * Open parses the header and answers true or false, with PodajBlad giving the reason. ReadRecord
 * then picks the record that IsDeleted and FieldValue speak of, so it has to come before them.
 */
#include "app/engine/DbfCtrl.h"
#include "platform/korvel/MException.h"
#include "tests/app/ObslugaTestowa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DbfCtrlTest_detail
{

QString Dane(const char* nazwa)
{
    return QStringLiteral(TRELVO_TEST_DATA "/") + QString::fromLatin1(nazwa);
}

} // namespace DbfCtrlTest_detail

using namespace DbfCtrlTest_detail;

TEST(DbfCtrl, ReadsHeaderFieldsAndRecords)
{
    DbfCtrl dbf;
    ASSERT_TRUE(dbf.Open(Dane("towary_852.dbf"))) << dbf.PodajBlad().toStdString();
    EXPECT_EQ(dbf.FieldCount(), 6);
    EXPECT_EQ(dbf.RecordCount(), 4);
    EXPECT_EQ(dbf.FieldName(0), "KOD");
    EXPECT_EQ(dbf.FieldName(5), "AKTYWNY");
    // An index outside the fields gives an empty name, while a record number outside the table
    // throws.
    EXPECT_EQ(dbf.FieldName(6), "");
    EXPECT_EQ(dbf.FieldName(-1), "");

    dbf.ReadRecord(0);
    EXPECT_FALSE(dbf.IsDeleted());
    EXPECT_EQ(dbf.FieldValue("KOD"), "5901234567898");
    EXPECT_EQ(dbf.FieldValue("cena"), "     12.50"); // raw: the reader trims
    EXPECT_EQ(dbf.FieldValue("Data"), "20260305");
    EXPECT_EQ(dbf.FieldValue("BRAK"), "");
    dbf.ReadRecord(1);
    EXPECT_TRUE(dbf.IsDeleted());
    dbf.ReadRecord(3);
    EXPECT_EQ(dbf.FieldValue("VAT"), "zw    ");
    // A blank date keeps its eight blanks; only an unknown field name, as BRAK above, gives an
    // empty value.
    EXPECT_EQ(dbf.FieldValue("DATA"), "        ");
    // Never a read past the last record.
    EXPECT_THROW(dbf.ReadRecord(4), EMException);
    EXPECT_THROW(dbf.ReadRecord(-1), EMException);
}

TEST(DbfCtrl, CountsWholeRecordsWithOrWithoutTheEndMark)
{
    DbfCtrl dbf;
    ASSERT_TRUE(dbf.Open(Dane("towary_1250_bez_eof.dbf")));
    EXPECT_EQ(dbf.RecordCount(), 4);
    dbf.ReadRecord(3);
    EXPECT_EQ(dbf.FieldValue("KOD"), "2000000000022");

    // Small-letter names are found by capitals; descriptors end at the
    // terminator although the header length leaves room for two more.
    ASSERT_TRUE(dbf.Open(Dane("kontrahenci.dbf")));
    EXPECT_EQ(dbf.FieldCount(), 4);
    EXPECT_EQ(dbf.FieldName(1), "nip");
    EXPECT_EQ(dbf.FieldName(2), "");
    EXPECT_EQ(dbf.RecordCount(), 2);
    dbf.ReadRecord(1);
    // \xD3 is Ó in Windows-1250: the value is compared as the table's own bytes, undecoded and
    // with its padding.
    EXPECT_EQ(dbf.FieldValue("NAZWA"), "Sklep \xD3semka        ");
}

TEST(DbfCtrl, RefusesDamagedTablesWithAReason)
{
    const struct {
        const char* plik;
        const char* powod;
    } przypadki[] = {
        {"zly_dlugosc_rekordu_0.dbf", "długość rekordu wynosi 0"},
        {"zly_za_dlugi_rekord.dbf", "Za długi rekord"},
        {"zly_krotki_naglowek.dbf", "za krótki nagłówek"},
        {"zly_obciety_naglowek.dbf", "niekompletny"},
        {"zly_naglowek_ffff.dbf", "niekompletny"},
        {"zly_pola_dluzsze_niz_rekord.dbf", "pola są dłuższe niż rekord"},
        {"zly_za_duzo_pol.dbf", "za dużo pól"},
    };
    // One reader serves all the cases, so each refusal must also leave it closed and with no
    // records.
    DbfCtrl dbf;
    for (const auto& p : przypadki) {
        EXPECT_FALSE(dbf.Open(Dane(p.plik))) << p.plik;
        EXPECT_TRUE(dbf.PodajBlad().contains(QString::fromUtf8(p.powod))) << dbf.PodajBlad().toStdString();
        EXPECT_FALSE(dbf.CzyOtwarty());
        EXPECT_EQ(dbf.RecordCount(), 0);
    }
    // The empty reason shows that the text of the last refused table does not linger.
    EXPECT_FALSE(dbf.Open(Dane("nie_ma_takiego.dbf")));
    EXPECT_EQ(dbf.PodajBlad(), "");
}

TEST(DbfCtrl, RecordLengthLimitIs5000)
{
    QTemporaryDir katalog;
    // 32 bytes of file header, six 32-byte field descriptors and the terminator: 225 bytes.
    QByteArray naglowek = CzytajBajty(Dane("towary_852.dbf")).left(32 + 6 * 32 + 1);
    for (int dlugosc : {5000, 5001}) {
        // Bytes 10 and 11 hold the record length, low byte first: 5000 is 0x1388, so 0x88 and then
        // 0x13.
        naglowek[10] = char(dlugosc & 0xFF);
        naglowek[11] = char(dlugosc >> 8);
        const QString plik = katalog.filePath(QStringLiteral("r%1.dbf").arg(dlugosc));
        ZapiszBajty(plik, naglowek + QByteArray(dlugosc, ' ') + "\x1A");
        DbfCtrl dbf;
        EXPECT_EQ(dbf.Open(plik), dlugosc == 5000) << dlugosc;
        if (dlugosc == 5000) {
            // The header is taken from a table of four records, but one record follows it here,
            // and one is counted.
            EXPECT_EQ(dbf.RecordCount(), 1);
        }
    }
}
