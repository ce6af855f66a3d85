#include "labels/PagedPrinting.h"

#include "labels/CalibrationRules.h"

namespace {

bool jobRunning = false;

class RunningJob {
public:
    RunningJob() { jobRunning = true; }
    ~RunningJob() { jobRunning = false; }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;
};

} // namespace

bool PrintDocument(Printer& printer, const LabelLayoutRecord& layout,
                   const PrinterCalibration& calibration, const PagedDocument& document) {
    // A second click must not start a job inside this one.
    if (jobRunning) {
        return false;
    }
    RunningJob running;
    const PrintWorkingValues values = ComputeWorkingValues(printer, layout);
    printer.BeginDoc();
    try {
        if (!IsUncalibrated(calibration)) {
            printer.SetPageTransform(CalibrationTransform(calibration, values));
        }
        for (int32_t page = 0; page < document.PageCount(); ++page) {
            if (page > 0) {
                printer.NewPage();
            }
            document.DrawPage(printer.Canvas(), values, page);
        }
        printer.EndDoc();
    } catch (...) {
        try {
            printer.Abort();
        } catch (...) {
            // The first failure is the one the user is told of.
        }
        throw;
    }
    return true;
}
