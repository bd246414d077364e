{ refused: 7:10 -- a program with several constructs not traced: every one is listed (trace-dump
  prints a line each, by place), the first is the refusal.
  listed: 7:10 8:8 9:8 15:11 17:3 19:17 }
program refused_several;
type
  TShape = (circle, square);
  PInt = ^integer;
var x: single;
    f: text;
    k: integer;
    shape: TShape;
begin
  k := 5;
  shape := circle;
  writeln(sizeof(k));
  x := k;
  assign(f, 'marks.txt');
  if shape = square then
    writeln(k:0:2);
end.
