// Every message of the goods and the contractor import that names a record names the one the progress window
// shows at that moment and the skipped-records file lists, for the range's first, a middle and the last record
// of a file whose first line lies before the range. The questions and the skipped-records file name it by its
// number in the input; the progress window, and the boxes that say where a run stopped, by its place in the
// range, which "Liczba rekordów do przetworzenia" counts: never past the count.

#include "app/engine/QorAktual.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"
#include "tests/app/WierszePostepu.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace NumeryRekordowTest_detail
{

constexpr int Przerwij = 3;
constexpr int Ponow = 4;
constexpr int Zignoruj = 5;
constexpr int Tak = 6;
// Line 1 lies before the range; the records of the range are lines 2 to 6.
constexpr int OdLinii = 2;
constexpr int OstatniaLinia = 6;

enum class TRodzaj {
    // A short own-format line: Abort at "Liczba pól w rekordzie".
    PolaWlasne,
    // The same line answered Retry: passed over and not counted, so the lines after it take one number less.
    PolaWlasnePonow,
    // A short line of a delimited file: Abort at the same question.
    PolaZSeparatorem,
    // Fields past the format's last: the note in the skipped-records file.
    Nadmiarowe,
    // A new goods item without a name ("Pytaj o nazwę"): its card left, then Abort.
    KartaTowaru,
    // "Przerwij" pressed while a short line's question is up, confirmed: taken up at its record.
    Przerwa,
    // A contractor without a name or a NIP while updating is off: skipped "w linii".
    BezNazwyINIP,
};

struct TPrzypadek {
    const char* Opis;
    bool Towary;
    TRodzaj Rodzaj;
};

// What a run showed: each box with the record the progress window named while it was up, and the lines of
// the skipped-records file.
struct TPrzebieg {
    std::vector<std::pair<QString, QString>> Okna;
    QStringList Pominiete;
    QString KoncowyRekord;
};

QString BiezacyRekord(const TObslugaTestowa& obsluga)
{
    const QString etykieta = u"Numer aktualnego rekordu |"_s;
    QString wynik;
    for (const QString& wiersz : WierszePostepu(obsluga))
        if (wiersz.startsWith(etykieta))
            wynik = wiersz.mid(etykieta.size());
    return wynik;
}

class NumeryRekordow : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        // A unit and an assortment for the new goods items, whose lines name none.
        const int jm = Wstaw(u"JM"_s, {{u"Nazwa"_s, u"szt"_s}, {u"Precyzja"_s, 0}});
        const int asortyment = Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"Ogólny"_s}});
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnaJM"_s, QString::number(jm));
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyAsortyment"_s, QString::number(asortyment));
        Wykazy().WczytajWszystkieGrupy();
        opcje.BiezacyOdLinii = OdLinii;
        opcje.BiezacyPlType = 7;
        opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"3"_s);
        opcje.UstawOpcje(u"ParAktualKontr"_s, u"0"_s);
    }

    static QString Klucz(bool towary, int linia)
    {
        return towary ? QString::number(5900000 + linia) : QString(10, QChar(u'0' + linia));
    }

    // The input's lines, the record at line `zly` the faulty one of the case.
    static QStringList Linie(const TPrzypadek& p, int zly)
    {
        const int liczbaPol = p.Towary ? 79 : 115;
        QStringList linie;
        for (int i = 1; i <= OstatniaLinia; ++i) {
            QStringList pola;
            const QString klucz = Klucz(p.Towary, i);
            const QString nazwa = u"Rekord %1"_s.arg(i);
            if (p.Rodzaj == TRodzaj::PolaZSeparatorem) {
                linie << (i == zly ? klucz : klucz + u';' + nazwa);
                continue;
            }
            pola.resize(liczbaPol);
            pola[p.Towary ? 0 : 1] = klucz;
            pola[p.Towary ? 1 : 0] = nazwa;
            if (p.Towary)
                pola[78] = u"1"_s;
            if (i == zly) {
                switch (p.Rodzaj) {
                case TRodzaj::PolaWlasne:
                case TRodzaj::PolaWlasnePonow:
                    pola.resize(2);
                    break;
                case TRodzaj::Nadmiarowe:
                    pola << u"nadmiar"_s;
                    break;
                case TRodzaj::KartaTowaru:
                    pola[1].clear();
                    break;
                case TRodzaj::BezNazwyINIP:
                    pola[0].clear();
                    pola[1].clear();
                    break;
                default:
                    break;
                }
            }
            // The stop is asked for while the record's short line is asked about, answered "Zignoruj".
            if (p.Rodzaj == TRodzaj::Przerwa && i == zly)
                pola.resize(2);
            linie << pola.join(u'\t');
        }
        return linie;
    }

    TPrzebieg Uruchom(const TPrzypadek& p, int zly)
    {
        TPrzebieg wynik;
        const bool zSeparatorem = p.Rodzaj == TRodzaj::PolaZSeparatorem;
        const QString plik = katalog.filePath(u"wejscie.txt"_s);
        ZapiszBajty(plik, (Linie(p, zly).join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        obsluga.Komunikaty.clear();
        obsluga.Pytania.clear();
        obsluga.Edycja = [](TDmQORElement&) { return false; };
        std::unique_ptr<TQorAktual> praca = std::make_unique<TQorAktual>(&Baza(), &Wykazy(), obsluga, opcje);
        obsluga.Odpowiedz = [&](const QString& tekst, const QString& tytul, int) {
            wynik.Okna.emplace_back(tytul + u": "_s + tekst, BiezacyRekord(obsluga));
            if (tekst == u"Czy na pewno chcesz przerwać aktualizację?"_s)
                return Tak;
            if (tekst == u"Zignorować ten towar? Jesteś pewny?"_s)
                return Przerwij;
            if (tekst.startsWith(u"Liczba pól w rekordzie"_s)) {
                if (p.Rodzaj == TRodzaj::PolaWlasnePonow)
                    return Ponow;
                if (p.Rodzaj != TRodzaj::Przerwa)
                    return Przerwij;
                praca->UstawStan(TQorAktual::StanPrzerwij);
                return Zignoruj;
            }
            return 1;
        };
        const int rodzajPliku = zSeparatorem ? TQorAktual::PlikZSeparatorem : TQorAktual::PlikWlasny;
        const int rodzajRekordu = p.Towary ? TQorAktual::RekordTowaru : 2;
        EXPECT_TRUE(praca->OtworzPodanyPlikImportu(rodzajPliku, rodzajRekordu, plik));
        const QStringList mapa = p.Towary ? QStringList{u"000"_s, u"001"_s} : QStringList{u"001"_s, u"000"_s};
        praca->UruchomImport(rodzajRekordu, rodzajPliku, zSeparatorem ? u";"_s : QString(),
                             zSeparatorem ? mapa : QStringList(), false, {});
        wynik.KoncowyRekord = BiezacyRekord(obsluga);
        // Every name in it is plain ASCII: the file's code page changes none.
        const QString pominiete = QString::fromLatin1(CzytajBajty(praca->PodajPlikPominietych()));
        wynik.Pominiete = pominiete.split(u"\r\n"_s, Qt::SkipEmptyParts);
        obsluga.Edycja = {};
        obsluga.Odpowiedz = {};
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(NumeryRekordow);

TEST_P(NumeryRekordow, EveryMessageNamesTheRecordTheProgressWindowShowsAndTheSkippedRecordsFileLists)
{
    const TPrzypadek przypadki[] = {
        {"goods: a short own-format line, Abort", true, TRodzaj::PolaWlasne},
        {"goods: a short own-format line, Retry", true, TRodzaj::PolaWlasnePonow},
        {"goods: a short delimited line, Abort", true, TRodzaj::PolaZSeparatorem},
        {"goods: fields past the format", true, TRodzaj::Nadmiarowe},
        {"goods: Abort after the goods card", true, TRodzaj::KartaTowaru},
        {"goods: the operator's stop", true, TRodzaj::Przerwa},
        {"contractors: a short own-format line, Abort", false, TRodzaj::PolaWlasne},
        {"contractors: a short own-format line, Retry", false, TRodzaj::PolaWlasnePonow},
        {"contractors: a short delimited line, Abort", false, TRodzaj::PolaZSeparatorem},
        {"contractors: fields past the format", false, TRodzaj::Nadmiarowe},
        {"contractors: no name and no NIP", false, TRodzaj::BezNazwyINIP},
        {"contractors: the operator's stop", false, TRodzaj::Przerwa},
    };
    static const QRegularExpression numer(u"(?:rekordzie|w linii) (\\d+)"_s);
    static const QRegularExpression kluczOkna(u"\\((?:kod|NIP) (\\S+)\\)"_s);
    for (const TPrzypadek& p : przypadki) {
        for (const int zly : {OdLinii, (OdLinii + OstatniaLinia) / 2, OstatniaLinia}) {
            SCOPED_TRACE(std::string(p.Opis) + ", record at line " + std::to_string(zly));
            Baza().ExecSQL(u"delete from Towar"_s);
            Baza().ExecSQL(u"delete from Kontrahent"_s);
            const TPrzebieg przebieg = Uruchom(p, zly);
            const QString oczekiwany = QString::number(zly);
            const QString wZakresie = QString::number(zly - OdLinii + 1);
            const QString klucz = Klucz(p.Towary, zly);
            int nazwane = 0;
            for (const auto& [okno, rekord] : przebieg.Okna) {
                // The stop's own question names no record, but the window shows the one it stops at.
                if (okno.endsWith(u"Czy na pewno chcesz przerwać aktualizację?"_s)) {
                    ++nazwane;
                    EXPECT_EQ(rekord, wZakresie) << "the progress window while the stop was asked";
                    continue;
                }
                const auto n = numer.match(okno);
                if (!n.hasMatch())
                    continue;
                ++nazwane;
                const bool pytanie = okno.contains(u"Liczba pól w rekordzie"_s);
                EXPECT_EQ(n.captured(1), pytanie ? oczekiwany : wZakresie) << okno.toStdString();
                EXPECT_EQ(rekord, wZakresie)
                    << "the progress window while it was up: " << okno.toStdString();
                if (const auto k = kluczOkna.match(okno); k.hasMatch())
                    EXPECT_EQ(k.captured(1), klucz) << okno.toStdString();
            }
            for (const QString& linia : przebieg.Pominiete) {
                const auto n = numer.match(linia);
                if (!n.hasMatch())
                    continue;
                ++nazwane;
                EXPECT_EQ(n.captured(1), oczekiwany) << linia.toStdString();
                if (p.Rodzaj != TRodzaj::BezNazwyINIP)
                    EXPECT_EQ(linia.section(u" | "_s, 0, 0), klucz) << linia.toStdString();
            }
            EXPECT_GE(nazwane, 1) << "no message named a record";
            // A stopped run ends showing the record it stopped at; one that went on, the last, which after a
            // line passed over is one line short of the input's.
            const bool ponow = p.Rodzaj == TRodzaj::PolaWlasnePonow;
            const bool konczy = ponow || p.Rodzaj == TRodzaj::Nadmiarowe || p.Rodzaj == TRodzaj::BezNazwyINIP;
            EXPECT_EQ(przebieg.KoncowyRekord,
                      konczy ? QString::number(OstatniaLinia - (ponow ? 1 : 0) - OdLinii + 1) : wZakresie);
            if (ponow) {
                // The line passed over is neither stored nor listed; every other line of the range is stored.
                EXPECT_TRUE(przebieg.Pominiete.isEmpty()) << przebieg.Pominiete.join(u'\n').toStdString();
                EXPECT_EQ(Liczba(p.Towary ? u"select count(*) from Towar"_s : u"select count(*) from Kontrahent"_s),
                          OstatniaLinia - OdLinii);
            }
        }
    }
}

} // namespace NumeryRekordowTest_detail
