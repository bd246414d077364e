#pragma once
// What a screen reader finds in the variables' area (SceneView): the area, "Variables"; in it a
// group per frame, the globals' ("Program's variables") and one per call under way ("fact, call
// 3 of 5", described as the current call or a waiting one, with the line that called it); in a
// frame its variables, named as the sentences name them ("n", "n of fact", "a names x"); in an
// array, string or grid its cells shown ("m 3", "s 2", "g 2 3"). A box or cell is described as
// the window's boxes are, by its value and mark ("4, written"), and its value is its caption. The
// line of folded calls is a button that unfolds them.
//
// The items are not widgets: their interfaces are made when a screen reader asks for them and
// find their item again in the scene after each step; an item whose frame returned goes away.

namespace bubble {

// Gives every SceneView this tree; installed once.
void InstallSceneAccessibility();

} // namespace bubble
