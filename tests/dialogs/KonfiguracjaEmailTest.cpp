#include "dialogs/KonfiguracjaEmail.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "tests/goods/TowarTest.h"

namespace
{

class KonfiguracjaEmail : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
    }
    QString Wartosc(const QString& grupa, const QString& nazwa)
    {
        return Tekst(u"select ParWartosc from Konfig where ParGrupa = :G and ParNazwa = :N"_s,
                     {{u"G"_s, grupa}, {u"N"_s, nazwa}});
    }
    static TKontoEmail Konto(const QString& login, const QString& haslo)
    {
        TKontoEmail k;
        k.Login = login;
        k.Haslo = haslo;
        k.Host = u"smtp.example.com"_s;
        k.Port = 587;
        k.TrybTLS = 1;
        return k;
    }
    QString Wlasna() { return u"KonfigEmail_UsId_%1"_s.arg(Baza().GetUzId()); }
};

TRELVO_NA_OBU_SILNIKACH(KonfiguracjaEmail);

TEST_P(KonfiguracjaEmail, TheMarkerChoosesTheGroupAndAGivenUserNeverTouchesIt)
{
    TKontoEmail konto;
    EXPECT_FALSE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Uwierzytelnianie, 0);
    EXPECT_EQ(konto.TrybTLS, 3);
    EXPECT_EQ(konto.Port, -1);
    EXPECT_EQ(konto.WersjaTLS, 5) << "TLS 1.2 for what was never chosen";

    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), -1, false, Konto(u"jan@example.com"_s, u"tajne"_s));
    EXPECT_EQ(Wartosc(Wlasna(), u"Host"_s), u"smtp.example.com"_s);
    EXPECT_FALSE(TKonfiguracjaEmail::CzyKonfiguracjaGlobalna(&Wykazy(), -1));
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), -1, true, Konto(u"biuro@example.com"_s, u"wspolne"_s));
    EXPECT_EQ(Wartosc(Wlasna(), u"KonfigGlobal"_s), u"1"_s);
    ASSERT_TRUE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Login, u"biuro@example.com"_s) << "the global account";
    EXPECT_EQ(konto.Port, 587);

    // Saving for a given user writes that user's own group and leaves every marker alone.
    const int inny = Baza().GetUzId() + 100;
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), inny, true, Konto(u"ola@example.com"_s, u"x"_s));
    EXPECT_EQ(Wartosc(u"KonfigEmail_UsId_%1"_s.arg(inny), u"Login"_s), u"ola@example.com"_s);
    EXPECT_EQ(Wartosc(u"KonfigEmail_UsId_%1"_s.arg(inny), u"KonfigGlobal"_s), u"<brak>"_s);
    EXPECT_EQ(Wartosc(Wlasna(), u"KonfigGlobal"_s), u"1"_s);
    EXPECT_EQ(Wartosc(u"KonfigEmail"_s, u"Login"_s), u"biuro@example.com"_s);

    // The marker counts by its presence, whatever its value.
    Baza().ExecSQL(u"update Konfig set ParWartosc = null where ParGrupa = :G and ParNazwa = 'KonfigGlobal'"_s,
                   {{u"G"_s, Wlasna()}});
    ASSERT_TRUE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Login, u"biuro@example.com"_s);

    TKonfiguracjaEmail::WyczyscKonfiguracje(&Wykazy(), -1, false);
    EXPECT_FALSE(TKonfiguracjaEmail::CzyKonfiguracjaGlobalna(&Wykazy(), -1))
        << "clearing the own group drops the marker";
}

TEST_P(KonfiguracjaEmail, AnEmptyConfigurationTableReadsAsNoAuthentication)
{
    Baza().ExecSQL(u"delete from Konfig"_s);
    TKontoEmail konto;
    EXPECT_FALSE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Uwierzytelnianie, 1);
    EXPECT_EQ(konto.TrybTLS, 3);
    EXPECT_EQ(konto.Port, -1);
}

TEST_P(KonfiguracjaEmail, ThePasswordIsKeptExactlyAndBoundToItsLogin)
{
    const QString haslo = u"  Zażółć Gęślą! "_s;
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), -1, false, Konto(u"jan@example.com"_s, haslo));
    const QString zapisane = Wartosc(Wlasna(), u"Haslo"_s);
    EXPECT_TRUE(TaesTools::CzyZaszyfrowany(zapisane));
    EXPECT_FALSE(zapisane.contains(u"Gęślą"_s));
    TKontoEmail konto;
    ASSERT_TRUE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Haslo, haslo) << "byte for byte";

    Baza().ExecSQL(
        u"update Konfig set ParWartosc = 'ktos@example.com' where ParGrupa = :G and ParNazwa = 'Login'"_s,
        {{u"G"_s, Wlasna()}});
    EXPECT_FALSE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_TRUE(konto.Haslo.isEmpty());
    EXPECT_TRUE(konto.HasloNieodczytane) << "a stored password that does not decipher is said to be so";
}

TEST_P(KonfiguracjaEmail, AnOlderDesPasswordIsReadAndRewrittenAtTheNextSave)
{
    Ustawienia::Instalacji()->setValue(QString::fromLatin1(TdesTools::UstawienieKlucza),
                                       u"12345678901234567890"_s);
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), -1, false, Konto(u"jan@example.com"_s, QString()));
    const QString des = TdesTools(u"jan@example.com"_s).EncryptToStr(u"stare"_s);
    Baza().ExecSQL(u"update Konfig set ParWartosc = :W where ParGrupa = :G and ParNazwa = 'Haslo'"_s,
                   {{u"W"_s, des}, {u"G"_s, Wlasna()}});
    TKontoEmail konto;
    ASSERT_TRUE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Haslo, u"stare"_s);
    TKonfiguracjaEmail::ZapiszKonfiguracje(&Wykazy(), -1, false, konto);
    EXPECT_TRUE(TaesTools::CzyZaszyfrowany(Wartosc(Wlasna(), u"Haslo"_s)));
    ASSERT_TRUE(TKonfiguracjaEmail::OdczytajKonfiguracje(&Wykazy(), -1, konto));
    EXPECT_EQ(konto.Haslo, u"stare"_s);
    Ustawienia::Instalacji()->remove(QString::fromLatin1(TdesTools::UstawienieKlucza));
}

} // namespace
