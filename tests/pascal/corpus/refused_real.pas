{ refused: 3:11 -- real numbers. }
program refused_real;
var x, y: real;
begin
  x := 1.5;
  y := x / 2;
  writeln(y:0:2);
end.
