{ write of reals: without a width, with :w (the digits the width leaves, at least one), with
  :w:d (fixed notation, halves away from zero), negative widths and decimals, and values that
  round up a place (9.96 to one decimal). }
program reals_write;
var x, y, z: real;
  w: integer;
begin
  x := 1 / 3;
  y := -2 / 3;
  z := 1e20;
  for w := -2 to 26 do
    writeln(w:3, '[', x:w, '][', y:w, '][', z:w, '][', pi:w, '][', 0.5:w, ']');
  writeln(2.5:0:0, ' ', 3.5:0:0, ' ', 0.125:0:2, ' ', 0.375:0:2, ' ', -2.5:0:0);
  x := 0.145;
  writeln(x:0:2, ' ', x:8:2, ' ', x:1:1, ' ', x:0:20);
  x := 2.675;
  writeln(x:0:2);
  x := 48.15;
  writeln(x:0:1, ' ', x:0:15);
  x := 9.96;
  writeln(x:0:1, ' ', x:0:0, ' ', x:10);
  x := 99.96;
  writeln(x:0:1, '|', x:6:1, '|', x:3:1);
  x := -0.0004;
  writeln(x:0:3, ' ', x:0:2, ' ', x:7:4);
  x := 123.456;
  writeln(x:8:2, '|', x:12:5, '|', x:-5:2, '|', x:5:-2, '|', x:0:30);
  x := 1e300;
  writeln(x:0:2);
  x := 5e-324;
  writeln(x, ' ', x:0:3);
  x := 1.7976931348623157e308;
  writeln(x);
  writeln(sqrt(2):0:10, ' ', pi:0:5, ' ', pi:12:8);
end.
