#pragma once
// What the document tests and the document bench build their sample forms from.
#include "platform/document/Document.h"
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// A picture of one colour (a logo or a photo); false when it could not be saved.
inline bool savePlainPicture(const QString &path, QSize size, const QColor &colour, const char *format)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img.save(path, format);
}

// How every form opens: A4 with the forms' margins, the header banner (the logo over
// the authority's name, a rule below) and the centred, bold, underlined title. Leaves
// the body on the line after the title, justified, bold, no longer underlined.
inline void openSampleForm(wp::Document &doc, const QString &logo, const QString &title, double titleSizePt = 12)
{
    using namespace wp;
    doc.pageSetupA4(inchesToPoints(0.8), inchesToPoints(0.8), inchesToPoints(0.5), inchesToPoints(0.5));
    doc.seekView(Story::Header);
    Table &banner = doc.addTable(1, 1);
    banner.setRowAlignment(Align::Center);
    for (Side s : {Side::Top, Side::Left, Side::Right})
        banner.setBorder(s, LineStyle::None);
    doc.setAlignment(Align::Center);
    doc.setBold(true);
    doc.setFontSize(12);
    doc.addPicture(logo, inchesToPoints(2.3), inchesToPoints(0.7));
    doc.typeParagraph(2);
    doc.typeText("DAVRO ADMISSIONS - 2025");
    doc.seekView(Story::Body);
    doc.setAlignment(Align::Center);
    doc.setLineSpacing(1.2);
    doc.setFontSize(titleSizePt);
    doc.setBold(true);
    doc.setUnderline(true);
    doc.typeText(title);
    doc.typeParagraph();
    doc.setUnderline(false);
    doc.setAlignment(Align::Justify);
}
