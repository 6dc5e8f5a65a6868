// Times the document layer: building and saving one protected document (both
// passwords, logo and photo), and showing it, with the headless conversion to PDF
// standing in for the word processor's start when there is no display.
//   bench_documents [runs]
#include "Median.h"
#include "platform/document/Document.h"
#include "platform/document/DocumentOutput.h"
#include "platform/document/RecordingOffice.h"
#include "SampleForm.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace wp;

// Builds the whole form anew on each call, so every timed save, preview and print below includes
// building it. It adds the sample heading with the logo, two typed lines, the photo floated beside
// them, a heading row and twelve numbered rows in a four-column table, then the footer.
static Document buildForm(const QString &logo, const QString &photo)
{
    Document doc;
    openSampleForm(doc, logo, "VERIFICATION ACKNOWLEDGEMENT (UG COUNSELLING)", 11);
    doc.typeText("Program\t: CSE\t\t\t\tRank\t: 0007");
    doc.typeParagraph();
    doc.typeText("App. No.\t: 00123\t\t\t\tDAVRO Id.\t: 00004567");
    doc.typeParagraph();
    doc.addFloatingPicture(photo, 75, 90, inchesToPoints(6.5), inchesToPoints(1.9));
    doc.typeText("Name\t\t: RAVI KUMAR");
    doc.typeParagraph();
    Table &t = doc.addTable(1, 4);
    t.setRowAlignment(Align::Center);
    t.setVerticalAlignment(VAlign::Center);
    // Column widths in inches, turned into points per column; together they make 12.8 inches.
    const double widths[] = {1.0, 7.0, 0.8, 4.0};
    for (int c = 0; c < 4; ++c)
        t.setColumnWidth(c, inchesToPoints(widths[c]));
    for (const char *h : {"Sl. No.", "Documents", "Received?", "Remarks"}) {
        doc.typeText(h);
        doc.nextCell();
    }
    for (int r = 1; r <= 12; ++r) {
        doc.typeText(QString::number(r));
        doc.nextCell();
        doc.typeText(QString("Document %1").arg(r));
        doc.nextCell();
        doc.typeText("Yes");
        doc.nextCell();
        doc.typeText("");
        // There is no nextCell after the last cell of row 12, so the cursor stays in the table's
        // final cell when leaveTable runs.
        if (r < 12)
            doc.nextCell();
    }
    doc.leaveTable();
    doc.seekView(Story::Footer);
    doc.typeText("Verification Details - Date : 01/06/2025 10:30:00 AM, User : ADMIN, Place : ZORURURUR, Comp. : 001");
    return doc;
}

int main(int argc, char **argv)
{
    // This is set before QGuiApplication is built, so the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // At least one run, so Median and max_element below always have a value; with no argument, 10
    // runs.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    const QString logo = dir.filePath("ms.jpg"), photo = dir.filePath("photo.jpg");
    // Plain pictures written into the temporary folder stand in for the logo and photo files, and
    // QTemporaryDir removes them at exit.
    savePlainPicture(logo, {460, 140}, Qt::darkBlue, "JPG");
    savePlainPicture(photo, {300, 360}, Qt::darkGreen, "JPG");
    const QString folder = dir.filePath("Document");

    std::vector<double> both, modifyOnly;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        // Both passwords are set here; the second save leaves the first empty and keeps only the
        // second, which the printed line calls the modify password.
        saveDocument(buildForm(logo, photo), folder, "VER-00123-4567", {"trevank@862", "melvorant@517"});
        both.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        saveDocument(buildForm(logo, photo), folder, "REG-00123-4567", {"", "melvorant@517"});
        modifyOnly.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("build + save, both passwords : median %.1f ms, max %.1f ms (%d runs)\n", Median(both),
                *std::max_element(both.begin(), both.end()), runs);
    std::printf("build + save, modify password: median %.1f ms (%d runs)\n", Median(modifyOnly), runs);

    // Preview stand-in: the unprotected copy converted by the headless word processor.
    auto office = std::make_shared<RecordingOffice>(dir.filePath("profile"));
    // Installed before the previews so that previewDocument and printFirstPage reach this
    // recording office. Its profile lies in a new folder, which is why the first conversion is
    // reported apart.
    Office::install(office);
    std::vector<double> shows;
    // Exactly three previews, since shows[0] to shows[2] are printed.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const QString copy = previewDocument(buildForm(logo, photo), "VER-00123-4567");
        QTemporaryDir out;
        office->convertToPdf(copy, out.path(), "1");
        shows.push_back(t.nsecsElapsed() / 1e6);
        // Removes the folder of the unprotected copy after each preview.
        QDir(QFileInfo(copy).path()).removeRecursively();
    }
    std::printf("preview (copy + headless conversion): first %.0f ms (new profile), then %.0f ms, %.0f ms\n",
                shows[0], shows[1], shows[2]);

    QElapsedTimer t;
    t.start();
    printFirstPage(buildForm(logo, photo), 2, "VER-00123-4567");
    std::printf("print page 1 (conversion; the printer recorded): %.0f ms\n", t.nsecsElapsed() / 1e6);
    // Uninstalls the office before the temporary folder is destroyed.
    Office::install(nullptr);
    return 0;
}
