#pragma once
// The words the variables' area shows and says about a scene (program/scene.h): the folded
// calls, a call's line, a big array's unused cells, a string's length, and the names a screen
// reader gives frames, boxes and cells. Cells and boxes are named and described as the window's
// boxes are (Sentences).

#include "scene.h"
#include "shape.h"

#include <QCoreApplication>
#include <QString>

namespace bubble {

class SceneWords {
    Q_DECLARE_TR_FUNCTIONS(SceneWords)

public:
    // "… 95 more calls": the oldest calls, folded.
    static QString MoreCalls(int calls);
    // Beside a frame's heading: the line of the statement that made the call.
    static QString CalledFrom(int line);
    // After a big array's last cell shown: "92 more not used yet".
    static QString NotUsed(int cells);
    // Beside a string's name: "length 5".
    static QString Length(int length);

    // The area, the globals, and a frame: "fact, call 3 of 5".
    static QString AreaName();
    static QString GlobalsName();
    static QString FrameName(const SceneFrame& frame, int calls);
    // A frame's description: whether it is the current call or waits, and its call line.
    static QString FrameDescription(const SceneFrame& frame);

    // A variable as a screen reader names it: "n", "n of fact" (a local a global's name would
    // hide), "a names x" (a var parameter).
    static QString VariableName(const SceneVariable& v);
    // A cell of a row, string or grid: "m 3", "s 2", "g 2 3".
    static QString CellName(const SceneVariable& v, int index, int column = 0);
    // What a box or cell says: its value, spoken, and its mark ("4, written").
    static QString Description(const Value& value, Mark mark);
};

} // namespace bubble
