/*
 * Passes progress to and from a child bar, which init must look up before either accessor is used.
 */
#include "scenes/display/LoadingView.h"

#include "scenes/display/ProgressBar.h"

namespace pellamor {

void LoadingView::init() {
    _bar = &child<ProgressBar>("progress");
}

double LoadingView::progress() const {
    return _bar->progress();
}

void LoadingView::setProgress(double progress) {
    _bar->setProgress(progress);
}

}  // namespace pellamor
