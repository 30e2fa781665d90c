// The crawl's judge of the language of what the program shows: Polish texts pass, English ones fail.

#include "tests/crawl/Pelzacz.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(SedziaJezyka, PolishTextsPassAndEnglishOnesAreNamed)
{
    QTemporaryDir katalog;
    TPelzacz::TUstawienia ustawienia;
    ustawienia.PlikTrasy = katalog.filePath(u"trasa.txt"_s);
    TPelzacz sedzia(ustawienia, {});
    const struct {
        const char* Tekst;
        QStringList Angielskie;
    } przypadki[] = {
        // Polish words that English has too: "list" of lists, "folder".
        {"Konfiguracja kolumn list dokumentów", {}},
        {"tak (szybsze odświeżanie list asortymentów i towarów)", {}},
        {"Nie można otworzyć pliku bazy danych „a.db”: plik albo folder „/tmp/x” nie istnieje", {}},
        {"Przekroczony limit ilości lub kwoty\n\nWielkość zapisywana do bazy przekracza dopuszczalny zakres pola", {}},
        // English stays English, also after Polish words and in a folder's dialog.
        {"Przekroczony limit ilości lub kwoty\n\nCurrency: value out of range",
         {u"value"_s, u"out"_s, u"of"_s, u"range"_s}},
        {"Create New Folder", {u"create"_s, u"new"_s}},
        {"Cannot open file", {u"cannot"_s, u"open"_s, u"file"_s}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(sedzia.SlowaAngielskie(QString::fromUtf8(p.Tekst)), p.Angielskie) << p.Tekst;
}

} // namespace
