#pragma once

#include <QLayout>
#include <QList>

// One line of filters that wraps onto further lines when the window is too narrow for it. The controls of one
// filter (its key label, caption and editor) form a group that is never split, so a caption always stays
// beside its control; the order of the controls, and so the order of focus, stays as added.
class TUkladLiniiFiltrow : public QLayout
{
public:
    explicit TUkladLiniiFiltrow(QWidget* rodzic = nullptr);
    ~TUkladLiniiFiltrow() override;

    // The next control added starts a new group.
    void NowaGrupa();
    // Adds a control to the current group; a stretching one shares the room left on its line.
    void DodajKontrolke(QWidget* kontrolka, int rozciagniecie = 0);

    void addItem(QLayoutItem* element) override;
    int count() const override;
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int szerokosc) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& obszar) override;

private:
    struct TElement {
        QLayoutItem* Element;
        int Rozciagniecie;
        bool PoczatekGrupy;
    };
    // The indexes of the first elements of each line at the given inner width.
    QList<int> Linie(int szerokosc) const;
    int WysokoscLinii(int od, int doIndeksu) const;
    int SzerokoscGrupy(int od, int& za) const;
    int Uloz(const QRect& obszar, bool ustaw) const;

    QList<TElement> FElementy;
    bool FNowaGrupa = true;
};
