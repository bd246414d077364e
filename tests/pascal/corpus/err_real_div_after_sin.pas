{ x / 0 after sin(x) gave a rounded result: runtime error 207, not 208 -- Free Pascal reports a
  fault of double arithmetic as an invalid operation once the x87's precision flag is set. }
program err_real_div_after_sin;
var x, y, z: real;
begin
  x := 0.5;
  z := 0;
  y := sin(x);
  writeln(y:0:6);
  x := x / z;
  writeln(x);
end.
