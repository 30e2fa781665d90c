#include "tests/goods/FormularzeSlownikowTest.h"

#include "goods/ui/RejestracjaSlownikowTowarow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

void FormularzeSlownikowTest::SetUp()
{
    SlownikiTest::SetUp();
    if (IsSkipped())
        return;
    UstawKatalogUstawien();
    Ustawienia::Uzytkownika()->remove(u"Formularze"_s);
    Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
    ZarejestrujOknaSlownikowTowarow();
}

void FormularzeSlownikowTest::TearDown()
{
    FWykazyUzytkownika.reset();
    FPolaczenie.reset();
    SlownikiTest::TearDown();
}

void FormularzeSlownikowTest::Zatwierdz(QWidget* kontrolka, QWidget* nastepna)
{
    kontrolka->setFocus();
    nastepna->setFocus();
}

void FormularzeSlownikowTest::WpiszIOpusc(QLineEdit* pole, const QString& tekst, QWidget* nastepna)
{
    pole->setFocus();
    pole->setText(tekst);
    nastepna->setFocus();
}

void FormularzeSlownikowTest::ZPrawami(const std::vector<int>& prawa)
{
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U"_s, {{u"U"_s, Baza().GetUzId()}});
    for (int prawo : prawa)
        Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                       {{u"U"_s, Baza().GetUzId()}, {u"R"_s, prawo}});
    FWykazyUzytkownika.reset();
    FPolaczenie = Db().NowePolaczenie();
    FWykazyUzytkownika = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
    FWykazyUzytkownika->WczytajWszystkieGrupy();
}
