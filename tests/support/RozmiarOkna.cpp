#include "tests/support/RozmiarOkna.h"

#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <gtest/gtest.h>

void SprawdzPasekPrzyciskow(QWidget& okno)
{
    auto* pasek = okno.findChild<TMStatusButtonBar*>();
    ASSERT_NE(pasek, nullptr);
    for (int i = 0; i < pasek->GetCount(); ++i) {
        TMStatusButton* b = pasek->GetButton(i);
        if (!b->isVisible())
            continue;
        const QRect r(b->mapTo(&okno, QPoint(0, 0)), b->size());
        EXPECT_TRUE(okno.rect().contains(r)) << b->objectName().toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
    }
}

void ZachowajZdjecie(QWidget& okno, const QString& nazwa)
{
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        okno.grab().save(QDir(katalog).filePath(nazwa + QStringLiteral(".png")));
}

void PrzejdzZakladki(QWidget& okno, QTabWidget& zakladki, const QString& przedrostek,
                     void (*sprawdz)(QWidget& strona))
{
    const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART");
    for (int i = 0; i < zakladki.count(); ++i) {
        if (!zakladki.isTabVisible(i))
            continue;
        zakladki.setCurrentIndex(i);
        // The page's buttons change on the first pass; the bar lays them out again on the second.
        QApplication::processEvents();
        QApplication::processEvents();
        if (sprawdz)
            sprawdz(*zakladki.widget(i));
        if (!katalog.isEmpty())
            okno.grab().save(QDir(katalog).filePath(przedrostek + u'_' + zakladki.widget(i)->objectName() +
                                                    QStringLiteral(".png")));
    }
}
