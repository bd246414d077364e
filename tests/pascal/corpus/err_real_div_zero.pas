{ x := 5 / (n - 3) with n = 3: runtime error 208, on its line. }
program err_real_div_zero;
var x: real;
  n: integer;
  k: int64;
begin
  n := 3;
  x := 1;
  k := 0;
  writeln(x:0:2, k);
  x := 5 / (n - 3);
  writeln(x:0:2, k);
end.
