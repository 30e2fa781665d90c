#pragma once

#include "framework/ui/FmQORWDBase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QScrollArea;
class TFmQORParametr;

// The vertical, scrolling strip of parameter rows that a host window embeds. It knows of a parameter only its
// id; texts and values come from the host through the four events, which rows read at each call.
class TFmQORParametry : public TFmQORWDBase
{
public:
    using TOnPodajTekst = std::function<void(TFmQORParametry* sender, int idParametru, QString& tekst)>;
    using TOnWybierz = std::function<void(TFmQORParametry* sender, int idParametru, bool& zmiana)>;
    using TOnPodajWartosc = std::function<void(TFmQORParametry* sender, int idParametru, int& wartosc)>;
    using TOnUstawWartosc = std::function<void(TFmQORParametry* sender, int idParametru, int wartosc)>;

    explicit TFmQORParametry(QWidget* owner = nullptr);
    ~TFmQORParametry() override;

    void UsunParametry();
    int PodajLiczbeParametrow() const { return static_cast<int>(FWiersze.size()); }
    // Raises std::out_of_range outside 0 .. count - 1.
    TFmQORParametr* PodajParametr(int indeks) const;
    int PodajIndeksAktywnego() const;
    void PokazParametr(int indeks);
    void DodajParametrListy(int idParametru, const QString& nazwa, const QList<int>& idWartosci,
                            const QStringList& teksty);
    void DodajParametrZakresu(int idParametru, const QString& nazwa, int wartMin, int wartMax);
    void DodajParametrFiltra(int idParametru, const QString& nazwa);
    void UlozParametry(bool zLiterami);
    void OdswiezParametry();

    QScrollArea* SBox;
    TOnPodajTekst OnPodajTekst;
    TOnWybierz OnWybierz;
    TOnPodajWartosc OnPodajWartosc;
    TOnUstawWartosc OnUstawWartosc;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    friend class TFmQORParametr;
    // Where the rows stand inside the scroll box.
    QWidget* FObszar;
    QList<TFmQORParametr*> FWiersze;
    bool FLitery = false;
};
