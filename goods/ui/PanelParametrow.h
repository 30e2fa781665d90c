#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// The panel of a category's description parameters that the goods card embeds: one sub-form per parameter,
// a list of values or a range. The card reaches it only through this interface; the window library that
// builds it registers its factory, and without one the card shows no parameters.
class TPanelParametrow : public QWidget
{
public:
    using TCzytnik = std::function<int(int parId)>;
    using TPisarz = std::function<void(int parId, int wartosc)>;
    using TFabryka = std::function<TPanelParametrow*(QWidget* rodzic)>;

    explicit TPanelParametrow(QWidget* rodzic) : QWidget(rodzic) {}

    virtual void UsunParametry() = 0;
    virtual int PodajLiczbeParametrow() = 0;
    virtual int PodajIdParametru(int indeks) = 0;
    // -1 when no sub-form holds the active control.
    virtual int PodajIndeksAktywnego() = 0;
    virtual void PokazParametr(int indeks) = 0;
    virtual void DodajParametrListy(int id, const QString& nazwa, const QStringList& teksty,
                                    const QList<int>& wartosci) = 0;
    virtual void DodajParametrZakresu(int id, const QString& nazwa, int od, int doWartosci) = 0;
    virtual void UlozParametry(bool zLiterami) = 0;
    virtual void OdswiezParametry() = 0;

    // Read and write a parameter's value; without a writer the panel changes nothing.
    TCzytnik Czytnik;
    TPisarz Pisarz;

    static void Zarejestruj(TFabryka fabryka);
    // Null when no factory is registered.
    static TPanelParametrow* Utworz(QWidget* rodzic);
};
