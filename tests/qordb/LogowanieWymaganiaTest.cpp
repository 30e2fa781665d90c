#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "platform/qordb/ui/FmQORLogowanie.h"
#include "tests/support/BazaTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

const QString HasloJana = u"Stare-Haslo-3"_s;

// What a log-in asks of a user beyond his password: the right to log in to the programs, and a new password
// when his must be changed.
class LogowanieWymagania : public BazaTest
{
protected:
    void TearDown() override
    {
        TQORBazaDanych::UstawOknoZmianyHasla({});
        BazaTest::TearDown();
    }

    int Uzytkownik(const QString& id, std::initializer_list<int> prawa)
    {
        Baza().ExecSQL(u"insert into Uzytkownik (Identyfikator, HasloSkrot, Aktywny, Opiekun, Zmiana, "
                       "OstZmianaHasla) values (:Id, :Skrot, 1, 0, getdate(), getdate())"_s,
                       {{u"Id"_s, id}, {u"Skrot"_s, TQORSkrotHasla::Utworz(HasloJana, 1000)}});
        const int uzId = Liczba(u"select UzId from Uzytkownik where Identyfikator = :Id"_s, {{u"Id"_s, id}});
        for (int prawo : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, uzId}, {u"R"_s, prawo}});
        return uzId;
    }
    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        auto q = Otworz(sql, p);
        return q->GetFields().GetField(0)->GetAsInteger();
    }
    QString Skrot(int uzId)
    {
        auto q = Otworz(u"select HasloSkrot from Uzytkownik where UzId = :U"_s, {{u"U"_s, uzId}});
        return q->FieldByName(u"HasloSkrot"_s).GetAsString();
    }

    // The unattended log-in: whether the user got in, and the connection's log lines.
    std::pair<bool, QStringList> BezOkna(const QString& id, const QString& haslo)
    {
        TQORBazaDanych baza(26, u"1.0"_s);
        QStringList log;
        baza.UstawObslugeLogu([&log](const QString& linia) { log << linia; });
        baza.PolaczBezOkna(Db().Nazwa(), id, haslo);
        return {baza.GetPolaczenieAktywne(), log};
    }
};

void Zaloguj(TFmQORLogowanie& okno, const QString& haslo)
{
    okno.findChild<QLineEdit*>(u"EdHaslo"_s)->setText(haslo);
    okno.findChild<QPushButton*>(u"BtnZaloguj"_s)->click();
}

// A till-only user holds his password but not the right to log in to the programs: both ways in refuse him,
// each refusal goes to the log with his id and the time and without the password, and no session starts.
TEST_P(LogowanieWymagania, WithoutTheRightToLogInNeitherWayGetsIn)
{
    const int kasjer = Uzytkownik(u"KASJER"_s, {Uprawnienie::ObslugaNaKasach});
    const int sesje = Liczba(u"select count(*) from Sesja"_s);
    const QString prawo = NazwaUprawnienia(Uprawnienie::LogowanieDoProgramow);
    const QRegularExpression czas(u"\\(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\)"_s);

    const auto [wszedl, log] = BezOkna(u"KASJER"_s, HasloJana);
    EXPECT_FALSE(wszedl);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(u"Odmowa połączenia z bazą danych"_s)) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(u"\"KASJER\""_s) && log[0].contains(prawo) && log[0].contains(czas))
        << log[0].toStdString();
    EXPECT_FALSE(log[0].contains(HasloJana));

    TQORBazaDanych baza(26, u"1.0"_s);
    QStringList logOkna;
    baza.UstawObslugeLogu([&logOkna](const QString& linia) { logOkna << linia; });
    TFmQORLogowanie okno(baza, Db().Nazwa(), u"KASJER"_s);
    Zaloguj(okno, HasloJana);
    EXPECT_NE(okno.result(), QDialog::Accepted);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_TRUE(okno.GetKomunikat().startsWith(u"Odmowa logowania"_s) && okno.GetKomunikat().contains(prawo))
        << okno.GetKomunikat().toStdString();
    ASSERT_EQ(logOkna.size(), 1);
    EXPECT_TRUE(logOkna[0].contains(u"\"KASJER\""_s) && logOkna[0].contains(czas))
        << logOkna[0].toStdString();
    EXPECT_FALSE(logOkna[0].contains(HasloJana));
    EXPECT_EQ(Liczba(u"select count(*) from Sesja"_s), sesje);

    // A wrong password is logged the same way, without the password typed.
    const auto [zle, logZle] = BezOkna(u"KASJER"_s, u"Zgadywane-1"_s);
    EXPECT_FALSE(zle);
    ASSERT_EQ(logZle.size(), 1);
    EXPECT_TRUE(logZle[0].contains(u"\"KASJER\""_s) && logZle[0].contains(czas));
    EXPECT_FALSE(logZle[0].contains(u"Zgadywane-1"_s));

    Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                   {{u"U"_s, kasjer}, {u"R"_s, Uprawnienie::LogowanieDoProgramow}});
    const auto [zPrawem, logZPrawem] = BezOkna(u"KASJER"_s, HasloJana);
    EXPECT_TRUE(zPrawem);
    EXPECT_TRUE(logZPrawem.isEmpty()) << logZPrawem.join(u'\n').toStdString();
}

// A change forced after the last one, and a password older than parameter 81 allows (or of no known age), are
// asked at log-in: the unattended log-in is refused, the window gets in only with a new, different password,
// which is stored and registered; a password young enough, or no limit, asks nothing.
TEST_P(LogowanieWymagania, APasswordDueForAChangeIsChangedAtLogIn)
{
    const auto wiek = [this](int dni) {
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'Wykazy' and ParNazwa = "
                       "'WymuszanieZmianyHaslaUzytkownikow'"_s);
        Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', "
                       "'WymuszanieZmianyHaslaUzytkownikow', :W)"_s,
                       {{u"W"_s, QString::number(dni)}});
    };
    const auto zmianaSprzed = [this](int uzId, int dni) {
        Baza().ExecSQL(u"update Uzytkownik set OstZmianaHasla = "_s +
                           Baza().DateAdd(u"getdate()"_s, QString::number(-dni)) + u" where UzId = :U"_s,
                       {{u"U"_s, uzId}});
    };
    struct TPrzypadek {
        const char* opis;
        std::function<void(int uzId)> ustaw;
        bool zmiana;
    } przypadki[] = {
        {"wymuszona zmiana",
         [this](int u) {
             Baza().ExecSQL(u"update Uzytkownik set WymusZmianeHasla = getdate() where UzId = :U"_s,
                            {{u"U"_s, u}});
         },
         true},
        {"hasło starsze niż 30 dni",
         [&](int u) {
             wiek(30);
             zmianaSprzed(u, 31);
         },
         true},
        {"hasło bez daty zmiany",
         [&](int u) {
             wiek(30);
             Baza().ExecSQL(u"update Uzytkownik set OstZmianaHasla = null where UzId = :U"_s, {{u"U"_s, u}});
         },
         true},
        {"hasło młodsze niż 30 dni",
         [&](int u) {
             wiek(30);
             zmianaSprzed(u, 29);
         },
         false},
        {"bez limitu wieku",
         [&](int u) {
             wiek(0);
             zmianaSprzed(u, 4000);
         },
         false},
        {"zmiana wymuszona przed ostatnią zmianą",
         [&](int u) {
             wiek(0);
             Baza().ExecSQL(u"update Uzytkownik set WymusZmianeHasla = "_s +
                                Baza().DateAdd(u"getdate()"_s, u"-2"_s) + u" where UzId = :U"_s,
                            {{u"U"_s, u}});
             zmianaSprzed(u, 1);
         },
         false},
    };
    std::optional<QString> nowe;
    QList<int> konteksty;
    TQORBazaDanych::UstawOknoZmianyHasla(
        [&](TQORBazaDanych&, const QString&, TQORKontekstZmianyHasla k) -> std::optional<QString> {
            konteksty << k;
            return nowe;
        });
    int n = 0;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString id = u"JAN%1"_s.arg(++n);
        const int uzId = Uzytkownik(id, {Uprawnienie::LogowanieDoProgramow});
        p.ustaw(uzId);
        const QString skrot = Skrot(uzId);
        konteksty.clear();
        const auto [wszedl, log] = BezOkna(id, HasloJana);
        EXPECT_EQ(wszedl, !p.zmiana);
        EXPECT_TRUE(konteksty.isEmpty()) << "nobody is asked in an unattended log-in";
        if (!p.zmiana) {
            EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].contains(u"w oknie programu"_s)) << log[0].toStdString();

        TQORBazaDanych baza(26, u"1.0"_s);
        TFmQORLogowanie okno(baza, Db().Nazwa(), id);
        // Cancelled, then the old password again: refused, and the stored password stays.
        for (const std::optional<QString>& haslo : {std::optional<QString>(), std::optional(HasloJana)}) {
            nowe = haslo;
            Zaloguj(okno, HasloJana);
            EXPECT_NE(okno.result(), QDialog::Accepted);
            EXPECT_FALSE(baza.GetPolaczenieAktywne());
            EXPECT_EQ(Skrot(uzId), skrot);
        }
        EXPECT_TRUE(okno.GetKomunikat().contains(u"musi różnić się od dotychczasowego"_s))
            << okno.GetKomunikat().toStdString();
        nowe = u"Nowe-Haslo-8"_s;
        Zaloguj(okno, HasloJana);
        EXPECT_EQ(okno.result(), QDialog::Accepted) << okno.GetKomunikat().toStdString();
        EXPECT_TRUE(baza.GetPolaczenieAktywne());
        EXPECT_EQ(konteksty, QList<int>(3, kzhZmianaPrzyLogowaniu));
        EXPECT_TRUE(TQORSkrotHasla::Sprawdz(u"Nowe-Haslo-8"_s, Skrot(uzId)));
        EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 136 and Tabela = 2 and TabId = :U"_s,
                         {{u"U"_s, uzId}}),
                  1);
        baza.Odlacz();
        // Changed now: the next log-in asks nothing.
        EXPECT_TRUE(BezOkna(id, u"Nowe-Haslo-8"_s).first);
    }
}

// A limit of a password's age that holds no whole number limits as the strictest one, a day, and the log
// says which value it found: a password two days old is then due for a change.
TEST_P(LogowanieWymagania, AnUnreadableAgeLimitKeepsTheLimit)
{
    int n = 0;
    for (const char* wartosc : {"abc", "30.0", "", "1 000", "tak"}) {
        SCOPED_TRACE(wartosc);
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'Wykazy' and ParNazwa = "
                       "'WymuszanieZmianyHaslaUzytkownikow'"_s);
        Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', "
                       "'WymuszanieZmianyHaslaUzytkownikow', :W)"_s,
                       {{u"W"_s, QString::fromUtf8(wartosc)}});
        const QString id = u"AGA%1"_s.arg(++n);
        const int uzId = Uzytkownik(id, {Uprawnienie::LogowanieDoProgramow});
        Baza().ExecSQL(u"update Uzytkownik set OstZmianaHasla = "_s + Baza().DateAdd(u"getdate()"_s, u"-2"_s) +
                           u" where UzId = :U"_s,
                       {{u"U"_s, uzId}});
        const auto [wszedl, log] = BezOkna(id, HasloJana);
        EXPECT_FALSE(wszedl);
        EXPECT_TRUE(log.join(u'\n').contains(u"\"%1\" klucza WymuszanieZmianyHaslaUzytkownikow"_s.arg(
            QString::fromUtf8(wartosc))))
            << log.join(u'\n').toStdString();
    }
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(LogowanieWymagania);
