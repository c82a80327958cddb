// Example projects calculated for the result-window tests, a recorder standing in for the
// desktop's "open", and a catcher of the error box a command shows.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "files/project_document.h"
#include "ui/desktop/desktop_documents.h"

namespace tervana::testing {

struct CalculatedExample {
    Project project;
    CalculationResult result;
    CalculationTrace trace;
};

inline CalculatedExample Calculated(const char* name, char separator) {
    const std::string path = std::string(TERVANA_EXAMPLES_DIR) + "/" + name;
    CalculatedExample e;
    e.project = OpenProjectFile(path, NewProjectAtStartup(0.9, true), separator).project;
    CalculationOutcome outcome = Calculate(e.project, separator, &e.trace);
    EXPECT_TRUE(outcome.ran) << name;
    e.result = std::move(outcome.result);
    return e;
}

inline std::vector<OutputRow> Listed(const CalculationResult& r) {
    std::vector<OutputRow> rows;
    for (const OutputRow& row : r.output)
        if (row.visible)
            rows.push_back(row);
    return rows;
}

// Remembers what would have been opened and answers as told.
struct OpenRecorder {
    std::vector<QUrl> opened;
    bool succeed = true;
    DocumentLauncher launcher() {
        return [this](const QUrl& url) {
            opened.push_back(url);
            return succeed ? QString() : QStringLiteral("brak programu do przeglądania PDF");
        };
    }
};

// Runs `action`; returns the text of the message box it showed ("" if none), closing it.
template <class F>
QString ErrorBoxOf(F action) {
    QString text;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    timer.start();
    action();
    return text;
}

}  // namespace tervana::testing
