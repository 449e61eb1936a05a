// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A container with the look of a classic desktop panel: an optional one-pixel
// border, an outer bevel, a gap and an inner bevel, all inside its bounds and
// around a face filled with the Window colour of its palette. Its client
// area, where the bounds of its children count from, lies inside the border:
// it is the panel's contents rectangle. The bevels lie within it.
class Paneel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Bevel buitenBevel READ buitenBevel WRITE setBuitenBevel)
    Q_PROPERTY(Bevel binnenBevel READ binnenBevel WRITE setBinnenBevel)
    Q_PROPERTY(int bevelBreedte READ bevelBreedte WRITE setBevelBreedte)
    Q_PROPERTY(int randBreedte READ randBreedte WRITE setRandBreedte)
    Q_PROPERTY(bool enkeleRand READ enkeleRand WRITE setEnkeleRand)

public:
    enum Bevel { Geen, Verhoogd, Verlaagd };
    Q_ENUM(Bevel)

    explicit Paneel(QWidget* parent = nullptr);

    Bevel buitenBevel() const { return buitenBevel_; }
    Bevel binnenBevel() const { return binnenBevel_; }
    int bevelBreedte() const { return bevelBreedte_; }
    int randBreedte() const { return randBreedte_; }
    bool enkeleRand() const { return enkeleRand_; }

    void setBuitenBevel(Bevel bevel);
    void setBinnenBevel(Bevel bevel);
    void setBevelBreedte(int breedte);
    void setRandBreedte(int breedte);
    void setEnkeleRand(bool aan);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Bevel buitenBevel_ = Geen;
    Bevel binnenBevel_ = Geen;
    int bevelBreedte_ = 1;
    int randBreedte_ = 0;
    bool enkeleRand_ = false;
};
