{ The digits of a number typed by the user, and their sum:
  mod 10 gives the last digit, div 10 drops it. }
program digit_sum;
var
  n, sum, count: integer;
begin
  write('A whole number: ');
  readln(n);
  n := abs(n);
  sum := 0;
  count := 0;
  repeat
    sum := sum + n mod 10;          { the last digit }
    n := n div 10;                  { the rest }
    count := count + 1;
  until n = 0;
  writeln('Digits: ', count);
  writeln('Sum of the digits: ', sum);
end.
