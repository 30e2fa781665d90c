// The catalogue's Polish titles and drop lists and the translation of them by key, checked against the texts
// and keys of tests/data/teksty_katalogu.tsv; and the language store behind TMLgTools::GetString.

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <ostream>

// Readable failures: texts as UTF-8, lists entry by entry (a trailing blank shows before the closing quote).
static void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

static void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '{';
    for (const QString& t : lista) {
        PrintTo(t, os);
        *os << ';';
    }
    *os << '}';
}

namespace
{

using TModul = TDmQORWDBase::TModul<TDmQORWDWykazy>;

const QString Sekcja = QStringLiteral("QorWyDok_DQorWDWy");

struct TTekstWzorca {
    QString Grupa;
    QString Nazwa;
    QStringList Tekst; // a title: one text; a drop list: its entries
};

struct TKluczWzorca {
    QString Grupa;
    QString Nazwa;
    QChar Rodzaj; // 'T' title, 'L' drop list, 'V' value
    QString Klucz;
};

struct TWzorzec {
    QList<TTekstWzorca> Tytuly;
    QList<TTekstWzorca> Listy;
    QList<TKluczWzorca> Klucze;
};

const TWzorzec& Wzorzec()
{
    static const TWzorzec wzorzec = [] {
        TWzorzec w;
        QFile plik(QStringLiteral(TRELVO_TEST_DATA "/teksty_katalogu.tsv"));
        EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
        for (const QString& linia : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
            if (linia.isEmpty() || linia.startsWith(QLatin1Char('#')))
                continue;
            QStringList pola = linia.split(QLatin1Char('\t'));
            const QString rodzaj = pola.takeFirst();
            const QString grupa = pola.takeFirst();
            const QString nazwa = pola.takeFirst();
            if (rodzaj == QLatin1String("T"))
                w.Tytuly.append({grupa, nazwa, pola});
            else if (rodzaj == QLatin1String("L"))
                w.Listy.append({grupa, nazwa, pola});
            else
                w.Klucze.append({grupa, nazwa, pola.at(0).at(0), pola.at(1)});
        }
        return w;
    }();
    return wzorzec;
}

// What a test translation holds for a key: its own name, on two lines for a drop list.
QString TekstTestowy(const TKluczWzorca& k)
{
    return k.Rodzaj == QLatin1Char('L') ? k.Klucz + QStringLiteral("\n") + k.Klucz + QStringLiteral(" 2")
                                        : k.Klucz;
}

QString Escapuj(QString tekst)
{
    return tekst.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// The title, drop list and value of every parameter of every group, by group and name.
struct TTeksty {
    QString Tytul;
    QStringList Lista;
    QString Wartosc;
};
using TStan = QHash<QString, TTeksty>;

QString Klucz(const QString& grupa, const QString& nazwa)
{
    return grupa + QLatin1Char('.') + nazwa;
}

TStan Stan(TDmQORWDWykazy& wykazy)
{
    TStan stan;
    for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s) {
        const TMConfig& grupa = wykazy.Skladnik(TSkladnikKonfiguracji(s));
        for (int i = 0; i < grupa.GetParams().GetCount(); ++i) {
            const TMCfgParam* p = grupa.GetParams().GetItem(i);
            stan.insert(Klucz(grupa.GetName(), p->GetName()),
                        {p->GetTitle(), p->GetDropList(), p->GetValue()});
        }
    }
    return stan;
}

TMConfig& Grupa(TDmQORWDWykazy& wykazy, const QString& nazwa)
{
    for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s)
        if (TKatalogParametrow::NazwaSkladnika(TSkladnikKonfiguracji(s)) == nazwa)
            return wykazy.Skladnik(TSkladnikKonfiguracji(s));
    ADD_FAILURE() << nazwa.toStdString();
    return wykazy.Skladnik(sWykazy);
}

class TekstyKataloguTest : public ::testing::Test
{
protected:
    void TearDown() override { TMLgTools::UnloadLanguage(); }

    TModul Utworz() { return TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &FDb.Baza()); }

    // Writes a language file of the given lines and loads it.
    void Zaladuj(const QStringList& linie)
    {
        const QString sciezka = FKatalog.filePath(QStringLiteral("jezyk.txt"));
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plik.write(linie.join(QLatin1Char('\n')).toUtf8());
        plik.close();
        QString blad;
        ASSERT_TRUE(TMLgTools::LoadLanguage(sciezka, &blad)) << blad.toStdString();
    }

    // Every key of the fixture with its test text, and the keys that serve no parameter.
    void ZaladujKluczeTestowe()
    {
        QStringList linie;
        for (const auto& k : Wzorzec().Klucze)
            linie << Sekcja + QLatin1Char('\t') + k.Klucz + QLatin1Char('\t') + Escapuj(TekstTestowy(k));
        for (const char* sierota :
             {"CfgWykazParams1Title_00045", "CfgWykazParams1DropList_00030", "CfgSprzeParams1Title_00007",
              "CfgSprzeParams1DropList_00007", "CfgTalvoParamsTalvopriTitle_00001",
              "CfgTalvoParamsTalvopriTitle_00003", "CfgTalvoParamsTalvopriDropList_00001",
              "CfgTalvoParamsTalvopriDropList_00003", "CfgFirmaParams1DropList_00001",
              "CfgKsiegParams1DropList_00001", "CfgUrzadParams1DropList_00003",
              "CfgPartiParams1DropList_00006"})
            linie << Sekcja + QLatin1Char('\t') + QLatin1String(sierota) +
                         QStringLiteral("\tniczyj\\nniczyj");
        Zaladuj(linie);
    }

    // After a translation by ZaladujKluczeTestowe: each parameter carries exactly the test texts of its own
    // keys, and the catalogue's texts where it has none.
    static void SprawdzPrzetlumaczone(const TStan& przed, const TStan& po)
    {
        TStan oczekiwany = przed;
        for (const auto& k : Wzorzec().Klucze) {
            const auto it = oczekiwany.find(Klucz(k.Grupa, k.Nazwa));
            if (it == oczekiwany.end())
                continue;
            if (k.Rodzaj == QLatin1Char('T'))
                it->Tytul = TekstTestowy(k);
            else if (k.Rodzaj == QLatin1Char('L'))
                it->Lista = TekstTestowy(k).split(QLatin1Char('\n'));
            else
                it->Wartosc = TekstTestowy(k);
        }
        ASSERT_EQ(po.size(), oczekiwany.size());
        for (auto it = oczekiwany.cbegin(); it != oczekiwany.cend(); ++it) {
            const TTeksty& jest = po.value(it.key());
            EXPECT_EQ(jest.Tytul, it->Tytul) << it.key().toStdString();
            EXPECT_EQ(jest.Lista, it->Lista) << it.key().toStdString();
            EXPECT_EQ(jest.Wartosc, it->Wartosc) << it.key().toStdString();
        }
    }

    TestDatabase FDb;
    QTemporaryDir FKatalog;
};

TEST_F(TekstyKataloguTest, BezTlumaczeniaKatalogMaTekstyCytowane)
{
    auto wykazy = Utworz();
    ASSERT_FALSE(Wzorzec().Tytuly.isEmpty());
    for (const auto& t : Wzorzec().Tytuly) {
        const TMCfgParam* p = Grupa(*wykazy, t.Grupa).FindParam(t.Nazwa);
        ASSERT_NE(p, nullptr) << t.Nazwa.toStdString();
        EXPECT_EQ(p->GetTitle(), t.Tekst.at(0)) << t.Nazwa.toStdString();
    }
    for (const auto& l : Wzorzec().Listy) {
        const TMCfgParam* p = Grupa(*wykazy, l.Grupa).FindParam(l.Nazwa);
        ASSERT_NE(p, nullptr) << l.Nazwa.toStdString();
        EXPECT_EQ(p->GetDropList(), l.Tekst) << l.Nazwa.toStdString();
    }
    // Every key names a parameter its group holds, with a list where the key is a drop-list key.
    for (const auto& k : Wzorzec().Klucze) {
        const TMCfgParam* p = Grupa(*wykazy, k.Grupa).FindParam(k.Nazwa);
        ASSERT_NE(p, nullptr) << k.Klucz.toStdString();
        if (k.Rodzaj == QLatin1Char('L')) {
            EXPECT_FALSE(p->GetDropList().isEmpty()) << k.Klucz.toStdString();
        }
    }
}

TEST_F(TekstyKataloguTest, KazdyParametrDostajeDokladnieSwojeKlucze)
{
    const TStan przed = Stan(*Utworz());
    ZaladujKluczeTestowe();
    const TStan po = Stan(*Utworz());
    SprawdzPrzetlumaczone(przed, po);

    // Keys looked up exactly as written: the unnumbered drop-list keys and one with the stem's sibling
    // number.
    EXPECT_EQ(po.value(QStringLiteral("CfgFirma.NaliczaniePktLojWCentrali")).Lista,
              QStringList(
                  {QStringLiteral("CfgFirmaParams1DropList"), QStringLiteral("CfgFirmaParams1DropList 2")}));
    EXPECT_EQ(po.value(QStringLiteral("CfgNaprStanCenMag.UslugaNparDniaNaprCenyDet")).Tytul.left(22),
              QStringLiteral("CfgNaprSParamsUslugaNp"));
    // A parameter without keys keeps its Polish texts.
    EXPECT_EQ(po.value(QStringLiteral("CfgPartie.PartieObslugaPaszportowRoslin")).Tytul,
              QStringLiteral("Obsługa paszportów roślin"));
    // The sample values without a value key stay, those with one are translated.
    EXPECT_EQ(po.value(QStringLiteral("CfgFirma.NIP")).Wartosc,
              przed.value(QStringLiteral("CfgFirma.NIP")).Wartosc);
    EXPECT_EQ(po.value(QStringLiteral("CfgFirma.Nazwa1")).Wartosc,
              QStringLiteral("CfgFirmaParams1Value_00001"));
}

TEST_F(TekstyKataloguTest, ParametrBrakujacyWGrupiePomijaSwojeKlucze)
{
    auto wykazy = Utworz();
    for (const auto& [grupa, nazwa] :
         {std::pair{"CfgFirma", "NrDomu"}, std::pair{"CfgCentrala", "NarzucacUzytkownikowNaSklepy"},
          std::pair{"CfgWykazy", "CenySprzedazyBrutto"},
          std::pair{"CfgNaprStanCenMag", "UslugaNaprDniaWynikKoniecOkrZamk"}}) {
        TMCfgParams& params = Grupa(*wykazy, QLatin1String(grupa)).GetParams();
        const int przed = params.GetCount();
        for (int i = 0; i < params.GetCount(); ++i)
            if (params.GetItem(i)->GetName() == QLatin1String(nazwa))
                params.Delete(i);
        ASSERT_EQ(params.GetCount(), przed - 1) << nazwa;
    }
    const TStan przed = Stan(*wykazy);
    ZaladujKluczeTestowe();
    wykazy->TlumaczKatalog();
    SprawdzPrzetlumaczone(przed, Stan(*wykazy));
}

TEST_F(TekstyKataloguTest, TlumaczenieZastepujeCalaListeIZachowujeLitery)
{
    // Letters outside the Polish code page stay; the list takes the translation's line count and a trailing
    // line break adds no entry.
    Zaladuj({Sekcja + QStringLiteral("\tCfgWykazParams1Title_00001\tОтображение цен ✓"),
             Sekcja + QStringLiteral("\tCfgWykazParams1DropList_00009\tпо порядку\\nEAN 8\\n"),
             Sekcja + QStringLiteral("\tCfgFirmaParams1Value_00001\tΕταιρεία"),
             QStringLiteral("# a comment line"), QString()});
    auto wykazy = Utworz();
    EXPECT_EQ(wykazy->Skladnik(sWykazy).FindParam(QStringLiteral("CenySprzedazyBrutto"))->GetTitle(),
              QStringLiteral("Отображение цен ✓"));
    EXPECT_EQ(wykazy->Skladnik(sWykazy).FindParam(QStringLiteral("JakTworzycKodWlasny"))->GetDropList(),
              QStringList({QStringLiteral("по порядку"), QStringLiteral("EAN 8")}));
    EXPECT_EQ(wykazy->Skladnik(sFirma).FindParam(QStringLiteral("Nazwa1"))->GetValue(),
              QStringLiteral("Εταιρεία"));
    // Untranslated neighbours keep the catalogue's texts.
    EXPECT_EQ(wykazy->Skladnik(sWykazy).FindParam(QStringLiteral("CenySprzedazyBrutto"))->GetDropList(),
              QStringList({QStringLiteral("netto"), QStringLiteral("brutto")}));
}

TEST_F(TekstyKataloguTest, MagazynTekstowJezyka)
{
    const QString inna = QStringLiteral("Inna");
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("a"), QStringLiteral("domyślny")),
              QStringLiteral("domyślny"));
    Zaladuj({QStringLiteral("Inna\ta\tz\\\\n i\\ttab"), QStringLiteral("Inna\tpusty\t"),
             QStringLiteral("Inna\ttab\tjeden\tdwa")});
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("a"), {}), QStringLiteral("z\\n i\ttab"));
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("pusty"), QStringLiteral("x")), QString());
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("tab"), {}), QStringLiteral("jeden\tdwa"));
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("brak"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(TMLgTools::GetString(Sekcja, QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("x"));

    // A broken file or one that cannot be read leaves the loaded language as it was.
    const QString zly = FKatalog.filePath(QStringLiteral("zly.txt"));
    QFile plik(zly);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("Inna\ta\tb\nbez tabulatora\n");
    plik.close();
    QString blad;
    EXPECT_FALSE(TMLgTools::LoadLanguage(zly, &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("wiersz 2"))) << blad.toStdString();
    EXPECT_FALSE(TMLgTools::LoadLanguage(FKatalog.filePath(QStringLiteral("brak.txt")), &blad));
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("a"), {}), QStringLiteral("z\\n i\ttab"));

    TMLgTools::UnloadLanguage();
    EXPECT_EQ(TMLgTools::GetString(inna, QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("x"));
}

} // namespace
