#pragma once

#include "framework/QORStawkiVat.h"
#include "platform/korvel/MConfig.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <exception>

class TDmQORKasa;
class TQORSterownik;

// The call record a driver passes to ObsluzWywolanie; drivers share its layout.
struct TRekordWywolaniaUrzadzenia {
    qint32 Status = 0;
    char Dane[304] = {};
    TQORSterownik* Sterownik = nullptr;
    char Rezerwa[8] = {};
    QString NazwaWgSterownika;
};

// What the program hands a device driver when it asks it to do something for one device: what the driver may
// read of the device without the database, and the operations through which the driver calls back. The base
// refuses them (EQORWDError 2029 naming the object's class); subclasses grant those their context allows.
class TQORUrzadzenie
{
public:
    // The parameters merge, the first source of a name winning: the device's driver parameters, the device
    // settings group "Kasy", then `dodatkowa`.
    TQORUrzadzenie(TDmQORKasa& kasa, TQORSterownik* sterownik, QString nazwaKontekstu,
                   const TMConfig* dodatkowa);
    virtual ~TQORUrzadzenie() = default;
    TQORUrzadzenie(const TQORUrzadzenie&) = delete;
    TQORUrzadzenie& operator=(const TQORUrzadzenie&) = delete;

    virtual QString PodajNazweKlasy() const { return QStringLiteral("TQORUrzadzenie"); }

    virtual int ObsluzWywolanie(TRekordWywolaniaUrzadzenia& rekord, int wartosc1, int wartosc2);
    virtual void OperacjaSterownika1();
    virtual void OperacjaSterownika2();
    virtual void OperacjaSterownika3();
    virtual void OperacjaSterownika4(int a, int b, int c, int d);
    virtual void OperacjaSterownika5(int a, const QString& tekst);
    virtual bool UstawParametr(const QString& nazwa, const QString& wartosc);
    virtual void OperacjaSterownika7();
    virtual void OperacjaSterownika8(const QString& tekst);
    virtual void OperacjaSterownika9(const QString& tekst);
    virtual void OperacjaSterownika10(const QString& t1, int w1, const QString& t2, int w2, const QString& t3,
                                      const QString& t4, const int (&wartosci)[15], const QString& t5);
    virtual void PokazBlad(const std::exception& blad) {}
    virtual void OperacjaSterownika12(int a, const QString& tekst);
    virtual void OperacjaSterownika13(int a, const QString& tekst);
    virtual void OperacjaSterownika14();
    virtual void OperacjaSterownika15(const QString& tekst, int a);
    virtual void OperacjaSterownika16();

    void UstawWartoscParametru(const QString& nazwa, const QString& wartosc);
    QString PodajNazweWgSterownika() const;

    TQORSterownik* const Sterownik;
    const QString NazwaKontekstu;
    TMConfig Konfiguracja;
    QStringList FormatyKodowWazonych;
    TQORStawkiVat StawkiVat;
    int IdUrzadzenia = -1;
    int NumerUrzadzenia = 0;
    QString NazwaUrzadzenia;
    int RodzajUrzadzenia = 1;
    QString Stanowisko;
    QString OpisWgSterownika;

protected:
    [[noreturn]] void Odmow() const;
};

// Lets a cash-register driver turn the receipt-identification parameters of the device list into receipt
// features; it grants nothing but showing an error.
class TQORKonwerterFiltrowParagonuSerKas : public TQORUrzadzenie
{
public:
    using TQORUrzadzenie::TQORUrzadzenie;
    QString PodajNazweKlasy() const override { return QStringLiteral("TQORKonwerterFiltrowParagonuSerKas"); }
    void PokazBlad(const std::exception& blad) override;
};
