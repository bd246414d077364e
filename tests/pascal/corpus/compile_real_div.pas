{ compile error: 7:10 -- div of a real. }
program compile_real_div;
var n: integer;
  x: real;
begin
  x := 7;
  n := x div 2;
  writeln(n);
end.
