{ optional: int64 and longint variables; int64 overflows with 215, a longint store out of range with 201. }
program opt_int64;
var big, f: int64;
  n: longint;
  i: integer;
begin
  big := 100000;
  big := big * big * 1000;
  writeln(big);
  f := 1;
  for i := 1 to 20 do f := f * i;
  writeln('20! = ', f);
  n := big div 1000000000;
  writeln(n);
  big := 9223372036854775807;
  writeln(big, ' ', -big - 1);
  writeln(big div 2 + big div 2);
  n := big;
end.
