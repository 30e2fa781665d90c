// The texts the operator confirms before a server task: count forms, periods and titles, each piece fetched
// under its own text id.

#include "devices/TekstyZadanSerKas.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MLgTools.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Builds a task context of one or two parameters. An empty second name leaves the second one out,
// so tasks with a single setting get no blank entry.
TMConfig Kontekst(const QString& nazwa, const QString& wartosc, const QString& nazwa2 = {},
                  const QString& w2 = {})
{
    TMConfig k;
    k.AddParam(nazwa, wartosc);
    if (!nazwa2.isEmpty())
        k.AddParam(nazwa2, w2);
    return k;
}

TEST(TekstyZadanSerKas, OpisyWDomyslnychTekstach)
{
    // One case: the task number, its settings, the number of devices and the whole text expected
    // for them.
    struct Przypadek {
        int Cel;
        TMConfig Kontekst;
        int N;
        QString Opis;
    };
    const QString s = u"SprawdzanieEksportuAutomatycznego"_s, w = u"WstrzymanieEksportuAutomatycznego"_s;
    // The counts are chosen for the Polish forms: 1 gives "sekundę", 22 gives "sekundy", 12 and 25
    // give "minut". With no devices tasks 7 and 13 say that they are off, while task 12 still
    // names its count of 0. Price level 7 falls back to "detaliczny", and task 6 has no
    // description at all.
    const std::vector<Przypadek> przypadki{
        {7, Kontekst(s, u"1"_s, w, u"1"_s), 1,
         u"Sprawdzanie co 1 sekundę dla 1 urządzenia.\r\nW razie wystąpienia błędu eksportu, sprawdzanie "
         "wstrzymane na 1 minutę"_s},
        {7, Kontekst(s, u"22"_s, w, u"12"_s), 5,
         u"Sprawdzanie co 22 sekundy dla 5 urządzeń.\r\nW razie wystąpienia błędu eksportu, sprawdzanie "
         "wstrzymane na 12 minut"_s},
        {7, Kontekst(s, u"1"_s, w, u"1"_s), 0, u"Nie wybrano urządzeń. Automatyczny eksport wyłączony."_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"3"_s), 1, u"Import co 3 minuty z 1 kasy."_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"25"_s), 2, u"Import co 25 minut z 2 kas."_s},
        {13, Kontekst(u"OkresImportuLicznikow"_s, u"1"_s), 0,
         u"Nie wybrano urządzeń. Okresowy import liczników wyłączony."_s},
        {13, Kontekst(u"OkresImportuLicznikow"_s, u"1"_s), 3, u"Import co 1 minutę z 3 liczników."_s},
        {12, Kontekst(u"PoziomCen"_s, u"2"_s), 3, u"Zmiana poziomu cen na nocny dla 3 urządzeń."_s},
        {12, Kontekst(u"PoziomCen"_s, u"7"_s), 0, u"Zmiana poziomu cen na detaliczny dla 0 urządzeń."_s},
        {6, Kontekst(u"PoziomCen"_s, u"7"_s), 2, QString()},
    };
    // Both sides are compared as std::string so that a failure prints readable text.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PodajOpisZadaniaSerKas(p.Cel, p.Kontekst, p.N).toStdString(), p.Opis.toStdString());
    // The flag adds the planning suffix to the title, and without it the bare title is returned.
    EXPECT_EQ(PodajTytulZadaniaSerKas(9, true), u"Okresowy import danych o sprzedaży (planowanie)"_s);
    EXPECT_EQ(PodajTytulZadaniaSerKas(12, false), u"Zmiana poziomu cen"_s);
}

// Each form has its own id, so a translation may word them apart.
TEST(TekstyZadanSerKas, KazdaFormaMaSwojIdentyfikator)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each id is translated to itself in brackets, so the finished description shows which ids it
    // was put together from.
    for (const char* id : {"opis_00003", "opis_00004", "opis_00005", "opis_00011", "opis_00016", "opis_00018",
                           "opis_00019", "opis_00020", "tytul_00003"})
        f.write(QByteArray("QorWyDok_DQorLiKs\t") + id + "\t<" + id + ">\n");
    // Closing flushes the lines to disk before the loader opens the same file by name.
    f.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    const QString s = u"SprawdzanieEksportuAutomatycznego"_s, w = u"WstrzymanieEksportuAutomatycznego"_s;
    struct Przypadek {
        int Cel;
        TMConfig Kontekst;
        QString Id;
    };
    // Each row names a fragment that must appear. The value 2.5 has two rows, "2" and
    // "5<opis_00016>", so the decimal separator between them is left open. Minutes of 3, 15 and 25
    // must each pick a different id.
    const std::vector<Przypadek> przypadki{
        {7, Kontekst(s, u"22"_s, w, u"12"_s), u"<opis_00004>"_s},
        {7, Kontekst(s, u"22"_s, w, u"12"_s), u"<opis_00011>"_s},
        {7, Kontekst(s, u"0"_s, w, u"1"_s), u"0<opis_00003>"_s},
        {7, Kontekst(s, u"25"_s, w, u"1"_s), u"25<opis_00005>"_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"2.5"_s), u"2"_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"2.5"_s), u"5<opis_00016>"_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"3"_s), u"3<opis_00019>"_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"15"_s), u"15<opis_00018>"_s},
        {9, Kontekst(u"OkresImportuAutomatycznego"_s, u"25"_s), u"25<opis_00020>"_s},
    };
    for (const Przypadek& p : przypadki) {
        // The device count is fixed at 2 because these rows look only at the forms of seconds and
        // minutes.
        const QString opis = PodajOpisZadaniaSerKas(p.Cel, p.Kontekst, 2);
        EXPECT_TRUE(opis.contains(p.Id)) << opis.toStdString() << " lacks " << p.Id.toStdString();
    }
    EXPECT_EQ(PodajTytulZadaniaSerKas(9, true), u"Okresowy import danych o sprzedaży<tytul_00003>"_s);
    // The language is loaded through a static call and outlives this test. Left in place, it would
    // turn the default texts that other tests expect into bracketed ids.
    TMLgTools::UnloadLanguage();
}

} // namespace
