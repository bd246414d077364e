{ k := trunc(n * 1e19) with n = 3: runtime error 207, on its line. }
program err_real_trunc;
var x: real;
  n: integer;
  k: int64;
begin
  n := 3;
  x := 1;
  k := 0;
  writeln(x:0:2, k);
  k := trunc(n * 1e19);
  writeln(x:0:2, k);
end.
